// The form's layout rules as tables.
#include "screens/legacy_upgrade_request/legacy_upgrade_request_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sdkui {
namespace {

// The rows sit on both sides of each limit: 800 is still narrow and 800.5 is wide, and a room of
// 342 is used in full while 752 is cut to 400.
TEST(LegacyUpgradeRequestLayout, WideFromJustOver800AndTheContentWidthFollows) {
  const struct {
    double displayWidth;
    double room;  // inside the margins
    bool wide;
    double content;
  } cases[] = {
      {320, 310, false, 310},    {390, 342, false, 342},
      {448, 400, false, 400},    {800, 752, false, 400},
      {800.5, 752.5, true, 450}, {801, 753, true, 450},
      {1366, 1318, true, 450},   {std::numeric_limits<double>::quiet_NaN(), 0, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.displayWidth);
    EXPECT_EQ(isWideLayout(c.displayWidth), c.wide);
    // The expected flag is passed rather than the result of isWideLayout, so a wrong layout choice
    // does not also show up as a wrong width.
    EXPECT_EQ(contentWidth(c.wide, c.room), c.content);
  }
  // A display narrower than its margins leaves a negative room, which must not become a negative
  // width.
  EXPECT_EQ(contentWidth(false, -5), 0);
}

TEST(LegacyUpgradeRequestLayout, TheFrameIsRedWithAnErrorElseAmberWithTextElseGrey) {
  // The colours are written out instead of taken from the header's constants, so a changed
  // constant fails here.
  EXPECT_EQ(fieldFrameColor(false, false), 0xFF505050u);
  EXPECT_EQ(fieldFrameColor(false, true), 0xFFFFAB00u);
  EXPECT_EQ(fieldFrameColor(true, false), 0xFFFC5555u);
  EXPECT_EQ(fieldFrameColor(true, true), 0xFFFC5555u);
}

// Each row goes through both functions. For 8000 by 6000 the scale is 200 / 8000 = 0.025, which
// draws 200 by 150, and a ratio of 3 reads 600 by 450. For 300 by 200 at ratio 2 the product would
// be 400 by 267, so the read size stops at the picture's own 300 by 200.
TEST(LegacyUpgradeRequestLayout, TheReceiptIsScaledDownToFitAndNeverEnlarged) {
  const struct {
    QSize natural;
    QSizeF drawn;
    double ratio;
    QSize read;
  } cases[] = {
      {{8000, 6000}, {200, 150}, 1, {200, 150}},
      {{8000, 6000}, {200, 150}, 3, {600, 450}},
      {{6000, 8000}, {150, 200}, 2, {300, 400}},
      {{100, 50}, {100, 50}, 1, {100, 50}},
      {{100, 50}, {100, 50}, 3, {100, 50}},  // never more pixels than the picture has
      {{300, 200}, {200, 133.333}, 2, {300, 200}},
      {{200, 200}, {200, 200}, 1, {200, 200}},
      {{20000, 1}, {200, 0.01}, 1, {200, 1}},  // a sliver still reads one row
      {{0, 0}, {0, 0}, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.natural.width()) + "x" + std::to_string(c.natural.height()));
    const QSizeF drawn = receiptDrawnSize(c.natural);
    // The drawn size is fractional, and 133.333 in the table is itself rounded, hence the
    // tolerance. The read size is in whole pixels and is compared exactly.
    EXPECT_NEAR(drawn.width(), c.drawn.width(), 0.001);
    EXPECT_NEAR(drawn.height(), c.drawn.height(), 0.001);
    EXPECT_EQ(receiptReadSize(c.natural, c.ratio), c.read);
  }
}

// In the second row the cursor's bottom at 108 is 8 past the view's end at 100, so the offset
// becomes 108 - 100 = 8. The last row touches both edges and must stay at 50, which pins the
// comparisons as strict.
TEST(LegacyUpgradeRequestLayout, TheDetailsFieldScrollsJustEnoughToShowTheCursor) {
  const struct {
    double offset, viewHeight, top, bottom, expected;
  } cases[] = {
      {0, 100, 10, 28, 0},     // in view
      {0, 100, 90, 108, 8},    // below: its bottom at the bottom of the view
      {50, 100, 20, 38, 20},   // above: its top at the top of the view
      {50, 100, 50, 150, 50},  // exactly the view
  };
  for (const auto& c : cases) {
    EXPECT_EQ(offsetShowing(c.offset, c.viewHeight, c.top, c.bottom), c.expected)
        << c.offset << " " << c.top;
  }
}

// The line break belongs only between two parts that are both there; a lone hint or a lone error
// has none before or after it.
TEST(LegacyUpgradeRequestLayout, AFieldsDescriptionIsItsHintThenItsSectionsError) {
  const struct {
    const char *hint, *error, *description;
  } fields[] = {
      {"you@example.com", "", "you@example.com"},
      {"you@example.com", "Not an address", "you@example.com\nNot an address"},
      {"", "Not an address", "Not an address"},
      {"", "", ""},
  };
  for (const auto& c : fields) {
    EXPECT_EQ(fieldDescription(c.hint, c.error), QString(c.description)) << c.hint << c.error;
  }
}

}  // namespace
}  // namespace sdkui
