#include "screens/vexamo_intro/slide_fades.h"

#include <gtest/gtest.h>

#include <limits>

namespace sdkui {
namespace {

// ease-out(0.5) and ease-out(0.15): a dot half a page away, and one two or more pages away.
constexpr double kDotHalf = 0.684643;
constexpr double kDotFar = 0.235869;

TEST(SlideFades, TextsAndDotsAtPositionsAroundTheirPage) {
  const struct {
    double position;
    int slide;
    double text, dot;
  } cases[] = {
      {0, 0, 1, 1},
      {0, 1, 0, kDotFar},
      {0, 2, 0, kDotFar},  // the floor: a far dot never goes dark
      {0.5, 0, 0.5, kDotHalf},
      {0.5, 1, 0.5, kDotHalf},
      {1, 0, 0, kDotFar},
      {1, 1, 1, 1},
      {1, 2, 0, kDotFar},
      {2, 0, 0, kDotFar},
      {2, 1, 0, kDotFar},
      {2, 2, 1, 1},
      {2, 3, 0, kDotFar},
      {1.25, 1, 0.870838, 0.906535},  // three quarters of the way to page 1
      {1.75, 1, 0.129162, 0.378138},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(textOpacity(c.position, c.slide), c.text, 1e-6)
        << "text of " << c.slide << " at " << c.position;
    EXPECT_NEAR(dotOpacity(c.position, c.slide), c.dot, 1e-6)
        << "dot of " << c.slide << " at " << c.position;
  }
}

TEST(SlideFades, APositionThatIsNotANumberCountsAsTheFirstPage) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(textOpacity(nan, 0), 1);
  EXPECT_EQ(textOpacity(nan, 1), 0);
  EXPECT_NEAR(dotOpacity(nan, 1), kDotFar, 1e-6);
}

}  // namespace
}  // namespace sdkui
