#include <gtest/gtest.h>

#include <QVariant>

#include "widgets/button_colors.h"
#include "widgets/button_look.h"

namespace sdkui {
namespace {

// Every combination of flags looks like the one flag among them that wins: disabled over issue,
// issue over error, error over primary.
TEST(ButtonColors, TheWinningFlagAloneDecidesTheLook) {
  for (int bits = 0; bits < 16; ++bits) {
    const ButtonFlags flags{.primary = (bits & 1) != 0,
                            .error = (bits & 2) != 0,
                            .issue = (bits & 4) != 0,
                            .disabled = (bits & 8) != 0};
    ButtonFlags winner;
    if (flags.disabled) {
      winner.disabled = true;
    } else if (flags.issue) {
      winner.issue = true;
    } else if (flags.error) {
      winner.error = true;
    } else if (flags.primary) {
      winner.primary = true;
    }
    EXPECT_EQ(buttonColors(flags), buttonColors(winner)) << "flags " << bits;
  }
  // And the five looks are five different ones.
  const ButtonColors looks[] = {buttonColors({}), buttonColors({.primary = true}),
                                buttonColors({.error = true}), buttonColors({.issue = true}),
                                buttonColors({.disabled = true})};
  for (size_t i = 0; i < std::size(looks); ++i) {
    for (size_t j = i + 1; j < std::size(looks); ++j) EXPECT_NE(looks[i].fill, looks[j].fill);
  }
}

TEST(ButtonColors, PressedFillLowersOnlyTheAlphaBy30) {
  const struct {
    Argb fill;
    Argb pressed;
  } cases[] = {
      {0x66000000, 0x48000000},  // plain
      {0xFFFCAF17, 0xE1FCAF17},  // primary
      {0xFFCB2323, 0xE1CB2323},  // error
      {0xDC494949, 0xBE494949},  // issue
      {0xFF171717, 0xE1171717},  // disabled
      {0x1E123456, 0x00123456},  // exactly 30 left
      {0x10ABCDEF, 0x00ABCDEF},  // less than 30 stays at 0 instead of wrapping around
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pressedFill(c.fill), c.pressed) << std::hex << c.fill;
  }
}

TEST(ButtonMetrics, TinyDisplaysGetTheCompactBox) {
  EXPECT_EQ(buttonMetrics(true).height, 50);
  EXPECT_EQ(buttonMetrics(true).padding, 5);
  EXPECT_EQ(buttonMetrics(false).height, 60);
  EXPECT_EQ(buttonMetrics(false).padding, 10);
}

TEST(ButtonTaps, ALoadingButtonIgnoresPressesAndADisabledOneOnlyShowsThem) {
  EXPECT_EQ(buttonTaps(false, false), (ButtonTaps{.detects = true, .acts = true}));
  EXPECT_EQ(buttonTaps(false, true), (ButtonTaps{.detects = true, .acts = false}));
  EXPECT_EQ(buttonTaps(true, false), (ButtonTaps{.detects = false, .acts = false}));
  EXPECT_EQ(buttonTaps(true, true), (ButtonTaps{.detects = false, .acts = false}));
}

// What the view binds to: the flags, the press and the display size together.
TEST(ButtonLook, ThePressLowersOnlyTheFillAndATinyDisplayShrinksTheBox) {
  ButtonLook look;
  look.setProperty("primary", QVariant(true));
  look.setProperty("disabled", QVariant(true));
  EXPECT_EQ(look.fill().rgba(), 0xFF171717u);
  look.setProperty("pressed", QVariant(true));
  EXPECT_EQ(look.fill().rgba(), 0xE1171717u);
  EXPECT_EQ(look.border().rgba(), 0xFF171717u);
  EXPECT_EQ(look.text().rgba(), 0xFF7F7F7Fu);
  look.setProperty("disabled", QVariant(false));
  EXPECT_EQ(look.fill().rgba(), 0xE1FCAF17u);
  EXPECT_EQ(look.text().rgba(), 0xFF000000u);  // the spinner of a loading primary button is black

  EXPECT_EQ(look.height(), 60);
  look.setProperty("tiny", QVariant(true));
  EXPECT_EQ(look.height(), 50);
  EXPECT_EQ(look.padding(), 5);

  EXPECT_TRUE(look.actsOnTap());
  look.setProperty("loading", QVariant(true));
  EXPECT_FALSE(look.detectsTaps());
  EXPECT_FALSE(look.actsOnTap());
  EXPECT_EQ(look.titleStyle()->pixelSize(), 12);
  EXPECT_EQ(look.titleStyle()->weight(), 800);
  EXPECT_DOUBLE_EQ(look.titleStyle()->lineHeight(), 12 * 1.432);
  EXPECT_EQ(look.subtitleStyle()->pixelSize(), 14);
  EXPECT_EQ(look.subtitleStyle()->weight(), 400);
}

}  // namespace
}  // namespace sdkui
