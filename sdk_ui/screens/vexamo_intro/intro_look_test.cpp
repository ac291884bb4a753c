/*
 * Checks the two layout limits with tables of inputs and exact results, including the boundary
 * values and NaN.
 */
#include "screens/vexamo_intro/intro_look.h"

#include <gtest/gtest.h>

#include <limits>

namespace sdkui {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(IntroLook, TheColumnTakesTheSpaceUpToItsWidest) {
  // 400 is the limit itself and 1318 lies beyond it, so both give 400; -5 and NaN collapse to 0.
  const struct {
    double available, width;
  } cases[] = {{272, 272}, {342, 342}, {400, 400}, {1318, 400}, {0, 0}, {-5, 0}, {kNan, 0}};
  for (const auto& c : cases) EXPECT_EQ(introColumnWidth(c.available), c.width) << c.available;
}

TEST(IntroLook, TheLoneSlidesBlockKeepsAtLeastItsMargin) {
  // 20 is raised to 24, while 34 passes through unchanged.
  const struct {
    double inset, margin;
  } cases[] = {{0, 24}, {20, 24}, {24, 24}, {34, 34}, {47, 47}, {kNan, 24}};
  for (const auto& c : cases) EXPECT_EQ(blockMargin(c.inset), c.margin) << c.inset;
}

}  // namespace
}  // namespace sdkui
