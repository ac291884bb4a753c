// Which control a slot's style text makes, and when a slot is drawn.
#include "screens/options/options_slot.h"

#include <gtest/gtest.h>

namespace sdkui {
namespace {

TEST(OptionsSlot, EachStyleTextMakesItsControl) {
  const SlotLook primary{.flags = {.primary = true}, .showsSubtitle = true, .gapAbove = 10};
  const SlotLook plain{.gapAbove = 10};
  const SlotLook link{.kind = SlotKind::kRestoreLink, .gapAbove = 20};
  const struct {
    const char* style;
    SlotLook look;
  } cases[] = {
      {"awesome", primary},
      {"primary", primary},
      {"error", {.flags = {.error = true}, .showsSubtitle = true, .gapAbove = 10}},
      {"issue", {.flags = {.issue = true}, .showsSubtitle = true, .gapAbove = 10}},
      {"restorelink", link},
      // Every other text: a plain button, its second line left out. "loading" is no spinner here.
      {"", plain},
      {"loading", plain},
      {"Awesome", plain},
      {"restoreLink", plain},
      {"primary ", plain},
      {"disabled", plain},
  };
  for (const auto& c : cases) EXPECT_EQ(slotLook(QString::fromUtf8(c.style)), c.look) << c.style;
}

TEST(OptionsSlot, ASlotNeedsALabelAndItsVisibleFlag) {
  EXPECT_TRUE(slotShown({.label = "Play"}));
  EXPECT_FALSE(slotShown({.label = "Play", .visible = false}));
  EXPECT_FALSE(slotShown({.label = "", .subtitle = "second line"}));
  EXPECT_FALSE(slotShown({}));
}

}  // namespace
}  // namespace sdkui
