// A logo's height at its fixed width: the picture's proportions, and none without a picture or
// where no finite height fits them.
#include "widgets/logo_height.h"

#include <gtest/gtest.h>

#include <limits>

namespace sdkui {
namespace {

TEST(LogoHeight, ALogoKeepsItsProportionsAtItsWidthAndHasNoHeightWithoutAPicture) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double width, height, logoHeight;
  } cases[] = {
      {100, 100, 100},
      {200, 100, 50},
      {300, 450, 150},
      {64, 32, 50},
      {64, 128, 200},
      {0, 0, 0},
      {0, 50, 0},
      {50, 0, 0},
      {-10, 20, 0},
      {nan, 20, 0},
      {20, nan, 0},
      {inf, 20, 0},
      {1e-300, inf, 0},
      {1e-320, 1e10, 0},
      // The proportion is finite, the height at the width is not: no logo rather than an
      // endless one.
      {1, 1e307, 0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(logoHeight(c.width, c.height), c.logoHeight) << c.width << " x " << c.height;
  }
}

}  // namespace
}  // namespace sdkui
