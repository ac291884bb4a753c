/*
 * Runs one table of insets through safeMargins and compares all four sides at once, so a single
 * wrong side fails its row.
 */
#include <gtest/gtest.h>

#include <limits>

#include "widgets/safe_margins.h"

namespace sdkui {
namespace {

TEST(SafeMargins, TheLargerOfInsetAndMinimumAppliesPerSide) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Sides are listed left, top, right, bottom: {47, 0, 3, 21} on a tiny display keeps 47 and 21
  // and lifts 0 and 3 to 5.
  const struct {
    const char* name;
    Edges insets;
    bool tiny;
    Edges margins;
  } cases[] = {
      {"no insets", {}, false, {24, 15, 24, 15}},
      {"no insets, tiny", {}, true, {5, 5, 5, 5}},
      {"status bar and home indicator", {0, 44, 0, 34}, false, {24, 44, 24, 34}},
      {"small home indicator", {0, 44, 0, 10}, false, {24, 44, 24, 15}},
      {"status bar, tiny", {0, 20, 0, 0}, true, {5, 20, 5, 5}},
      {"landscape notch", {47, 0, 47, 21}, false, {47, 15, 47, 21}},
      {"landscape notch, tiny", {47, 0, 3, 21}, true, {47, 5, 5, 21}},
      {"negative insets", {-10, -10, -10, -10}, false, {24, 15, 24, 15}},
      {"not a number", {nan, nan, nan, nan}, true, {5, 5, 5, 5}},
      {"infinite", {inf, 0, 0, inf}, false, {24, 15, 24, 15}},
  };
  for (const auto& c : cases) {
    // EXPECT_EQ goes on after a failure, so one bad row doesn't hide the next.
    EXPECT_EQ(safeMargins(c.insets, c.tiny), c.margins) << c.name;
  }
}

}  // namespace
}  // namespace sdkui
