// The timing curves against values of the same cubic solved by bisection to full precision.
#include "screens/vexamo_intro/timing_curve.h"

#include <gtest/gtest.h>

#include <limits>

namespace sdkui {
namespace {

// Every x lies strictly between 0 and 1, so each case goes through the solver and not through the
// early returns for the ends. The ease-out values at 0.15 and 0.5 are the ones the dots get at
// their floor and half a page away.
TEST(TimingCurve, MatchesKnownValues) {
  const struct {
    const char* name;
    TimingCurve curve;
    double x, y;
  } cases[] = {
      {"ease-in-out", kEaseInOut, 0.1, 0.019722},
      {"ease-in-out", kEaseInOut, 0.25, 0.129162},
      {"ease-in-out", kEaseInOut, 0.5, 0.5},
      {"ease-in-out", kEaseInOut, 0.75, 0.870838},
      {"ease-in-out", kEaseInOut, 0.9, 0.980278},
      {"ease-out", kEaseOut, 0.1, 0.160572},
      {"ease-out", kEaseOut, 0.15, 0.235869},
      {"ease-out", kEaseOut, 0.5, 0.684643},
      {"ease-out", kEaseOut, 0.9, 0.982973},
      {"ease", kEase, 0.1, 0.094796},
      {"ease", kEase, 0.25, 0.408511},
      {"ease", kEase, 0.5, 0.802403},
      {"ease", kEase, 0.75, 0.960459},
      {"ease", kEase, 0.9, 0.994316},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.curve.at(c.x), c.y, 1e-6) << c.name << " at " << c.x;
  }
}

// Exact equality holds here because these inputs return the constants 0 or 1 before any solving.
TEST(TimingCurve, EndsAtTheCornersAndClampsWhatLiesOutside) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const TimingCurve& curve : {kEaseInOut, kEaseOut, kEase}) {
    EXPECT_EQ(curve.at(0), 0);
    EXPECT_EQ(curve.at(1), 1);
    EXPECT_EQ(curve.at(-0.5), 0);
    EXPECT_EQ(curve.at(3), 1);
    // NaN fails the test x > 0 and so leaves by the same return as 0 and -0.5.
    EXPECT_EQ(curve.at(nan), 0);
  }
}

TEST(TimingCurve, GrowsSteadilyAndTheEaseInOutIsSymmetric) {
  for (const TimingCurve& curve : {kEaseInOut, kEaseOut, kEase}) {
    double previous = 0;
    for (int step = 1; step <= 100; ++step) {
      const double y = curve.at(step / 100.0);
      // Equal neighbours pass; a fall between two steps of 0.01 does not.
      EXPECT_GE(y, previous) << step;
      previous = y;
    }
  }
  // The control points (0.42, 0) and (0.58, 1) mirror each other through (0.5, 0.5), so the eased
  // values of x and 1 - x add up to 1: 0.129162 at 0.25 and 0.870838 at 0.75.
  for (double x : {0.05, 0.2, 0.33, 0.41}) {
    EXPECT_NEAR(kEaseInOut.at(x) + kEaseInOut.at(1 - x), 1, 1e-9) << x;
  }
}

}  // namespace
}  // namespace sdkui
