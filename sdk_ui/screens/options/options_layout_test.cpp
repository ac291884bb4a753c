// The options menu's layout numbers: which layout, the boxes, the gaps, and where the blocks go.
#include "screens/options/options_layout.h"

#include <gtest/gtest.h>

namespace sdkui {
namespace {

void expectLayout(const OptionsLayout& got, const OptionsLayout& want) {
  EXPECT_EQ(got.wide, want.wide);
  EXPECT_NEAR(got.headerWidth, want.headerWidth, 1e-9);
  EXPECT_NEAR(got.blockGap, want.blockGap, 1e-9);
  EXPECT_NEAR(got.buttonsWidth, want.buttonsWidth, 1e-9);
  EXPECT_NEAR(got.footerWidth, want.footerWidth, 1e-9);
  EXPECT_EQ(got.logoHeight, want.logoHeight);
  EXPECT_EQ(got.logoGap, want.logoGap);
  EXPECT_EQ(got.headingGap, want.headingGap);
  EXPECT_EQ(got.buttonsTopGap, want.buttonsTopGap);
  EXPECT_EQ(got.headerBottomGap, want.headerBottomGap);
  EXPECT_EQ(got.buttonsBottomGap, want.buttonsBottomGap);
}

TEST(OptionsLayout, TheWidthDecidesTheLayoutBeforeItIsClamped) {
  const struct {
    double width, available;
    bool tiny, dismissable;
    OptionsLayout layout;
  } cases[] = {
      // Narrow: everything as wide as the safe area, gaps under the blocks, none above the slots.
      {550, 502, false, true, {false, 502, 0, 502, 502, 85, 20, 10, 0, 20, 20}},
      {390, 342, false, false, {false, 342, 0, 342, 342, 85, 20, 10, 0, 20, 20}},
      {320, 310, true, true, {false, 310, 0, 310, 310, 50, 10, 5, 0, 10, 20}},
      // Wide from 551: boxes of 0.4 W' with a gap of 30, the footer 30 + 0.8 W'.
      {551, 503, false, true, {true, 220.4, 30, 220.4, 470.8, 85, 20, 10, 10, 0, 0}},
      {551, 503, false, false, {true, 220.4, 30, 220.4, 470.8, 85, 20, 10, 0, 0, 0}},
      {1000, 952, false, false, {true, 400, 30, 400, 830, 85, 20, 10, 0, 0, 0}},
      // Over 1000 the boxes are sized from 1000.
      {1366, 1318, false, true, {true, 400, 30, 400, 830, 85, 20, 10, 10, 0, 0}},
      {1400, 1352, false, false, {true, 400, 30, 400, 830, 85, 20, 10, 0, 0, 0}},
      // Tiny and wide (a small phone on its side): 0.48 W', a gap of 10, the footer 5 + 0.96 W'.
      {568, 558, true, true, {true, 272.64, 10, 272.64, 550.28, 50, 10, 5, 10, 0, 0}},
      {1400, 1390, true, false, {true, 480, 10, 480, 965, 50, 10, 5, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.width << (c.tiny ? " tiny" : "") << (c.dismissable ? " dismissable" : ""));
    expectLayout(optionsLayout(c.width, c.available, c.tiny, c.dismissable), c.layout);
  }
}

TEST(OptionsLayout, TheBlocksAreCentredInTheAreaAboveTheFooter) {
  const OptionsLayout wide = optionsLayout(1366, 1318, false, false);
  const OptionsLayout narrow = optionsLayout(390, 342, false, false);
  const struct {
    const char* what;
    const OptionsLayout& layout;
    double areaWidth, areaHeight, headerHeight, buttonsHeight;
    BlockPlacement placement;
  } cases[] = {
      // A row of 830 centred in 1318; the shorter block centred on the taller one.
      {"wide, header taller", wide, 1318, 900, 300, 200, {244, 300, 674, 350}},
      {"wide, buttons taller", wide, 1318, 900, 100, 260, {244, 400, 674, 320}},
      // A column of 200 + 20 + 140 + 20 centred in 700.
      {"narrow", narrow, 342, 700, 200, 140, {0, 160, 0, 380}},
      // Taller than the area: it spills over both ends alike, as nothing scrolls.
      {"narrow, too tall", narrow, 342, 300, 200, 140, {0, -40, 0, 180}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(placeBlocks(c.layout, c.areaWidth, c.areaHeight, c.headerHeight, c.buttonsHeight),
              c.placement)
        << c.what;
  }
}

TEST(OptionsLayout, TheBlocksNeedTheTallerBlockWideAndBothWithTheirGapsNarrow) {
  const OptionsLayout wide = optionsLayout(800, 752, false, false);
  const OptionsLayout narrow = optionsLayout(390, 342, false, false);
  const OptionsLayout tinyNarrow = optionsLayout(320, 310, true, false);
  EXPECT_DOUBLE_EQ(blocksHeight(wide, 300, 420), 420);
  EXPECT_DOUBLE_EQ(blocksHeight(narrow, 300, 420), 300 + 20 + 420 + 20);
  EXPECT_DOUBLE_EQ(blocksHeight(tinyNarrow, 300, 420), 300 + 10 + 420 + 20);
}

}  // namespace
}  // namespace sdkui
