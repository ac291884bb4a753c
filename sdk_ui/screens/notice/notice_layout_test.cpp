/*
 * Checks noticeSlot against a table of label and style pairs, each with the slot it must give. The
 * helpers build the expected slots by hand, without calling the code under test.
 */
#include "screens/notice/notice_layout.h"

#include <gtest/gtest.h>

namespace sdkui {
namespace {

using Kind = NoticeSlot::Kind;

// The gap is written as 10 rather than kNoticeGapAboveButton, so a change of that constant fails
// here.
NoticeSlot button(bool primary, bool error, bool issue, bool showsSubtitle) {
  NoticeSlot slot;
  slot.kind = Kind::kButton;
  slot.flags.primary = primary;
  slot.flags.error = error;
  slot.flags.issue = issue;
  slot.showsSubtitle = showsSubtitle;
  slot.gapAbove = 10;
  return slot;
}

// The gap stays at its default of 0, which the table thereby checks for "loading".
NoticeSlot spinner() {
  NoticeSlot slot;
  slot.kind = Kind::kSpinner;
  return slot;
}

TEST(NoticeLayout, EachStyleTextGivesItsSlot) {
  const NoticeSlot plain = button(false, false, false, false);
  const struct {
    const char* label;
    const char* style;
    NoticeSlot slot;
  } cases[] = {
      {"OK", "primary", button(true, false, false, true)},
      {"OK", "error", button(false, true, false, true)},
      {"OK", "issue", button(false, false, true, true)},
      {"OK", "loading", spinner()},
      // Every other text, compared exactly, is a plain button without its second line.
      {"OK", "", plain},
      {"OK", "Primary", plain},
      {"OK", "ERROR", plain},
      {"OK", "Loading", plain},
      {"OK", "primary ", plain},
      {"OK", "disabled", plain},
      {"OK", "awesome", plain},
      // The label decides whether the slot shows anything.
      {"", "primary", NoticeSlot()},
      {"", "loading", NoticeSlot()},
      {"", "", NoticeSlot()},
  };
  for (const auto& c : cases) {
    // Names the pair in a failure message, since all cases share the same checks.
    SCOPED_TRACE(std::string(c.label) + " / " + c.style);
    const NoticeSlot slot = noticeSlot(QString::fromUtf8(c.label), QString::fromUtf8(c.style));
    EXPECT_EQ(slot.kind, c.slot.kind);
    EXPECT_EQ(slot.flags.primary, c.slot.flags.primary);
    EXPECT_EQ(slot.flags.error, c.slot.flags.error);
    EXPECT_EQ(slot.flags.issue, c.slot.flags.issue);
    // Not part of the table, because no style text may set it, not even "disabled".
    EXPECT_FALSE(slot.flags.disabled);
    EXPECT_EQ(slot.showsSubtitle, c.slot.showsSubtitle);
    EXPECT_EQ(slot.gapAbove, c.slot.gapAbove);
  }
}

}  // namespace
}  // namespace sdkui
