/*
 * Checks the shade and the picture's path against tables of inputs and results, and the gradient
 * by its geometry. For the gradient, onScreen places points of the rectangle on the screen as a
 * view would, so the tests state where its edges must land rather than repeat the formula for its
 * size and angle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "widgets/screen_background_rules.h"

namespace sdkui {
namespace {

TEST(Shade, DarkensOverTheFirst200PixelsOfScrolling) {
  const struct {
    double offset;
    int shade;
  } cases[] = {
      {0, 0},
      {1, 0},
      {1.6, 1},
      {100, 64},
      {199, 127},
      {199.99, 127},
      {200, 128},
      {201, 128},
      {5000, 128},
      {-0.5, 0},
      {-80, 0},
      {std::numeric_limits<double>::infinity(), 128},
      {-std::numeric_limits<double>::infinity(), 0},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shadeForOffset(c.offset), c.shade) << "offset " << c.offset;
  }
}

TEST(OrientImage, PicksThePictureForTheDisplaysOrientation) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The marker is matched exactly: another case or a missing bracket leaves the path as it is,
  // while repeated markers, even adjacent ones, are all replaced.
  const struct {
    double width;
    double height;
    const char* path;
    const char* expected;
  } cases[] = {
      {800, 600, "assets/images/bg.[orientation].png", "assets/images/bg.horizontal.png"},
      {600, 800, "assets/images/bg.[orientation].png", "assets/images/bg.vertical.png"},
      {700, 700, "assets/images/bg.[orientation].png", "assets/images/bg.vertical.png"},
      {nan, 600, "bg.[orientation].png", "bg.vertical.png"},
      {800, nan, "bg.[orientation].png", "bg.vertical.png"},
      {800, 600, "[orientation]/a.[orientation].png", "horizontal/a.horizontal.png"},
      {800, 600, "[orientation][orientation]", "horizontalhorizontal"},
      {800, 600, "assets/images/talvekbg.png", "assets/images/talvekbg.png"},
      {800, 600, "bg.[Orientation].png", "bg.[Orientation].png"},
      {800, 600, "bg.[orientation.png", "bg.[orientation.png"},
      {800, 600, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(orientImage(c.width, c.height, c.path), c.expected)
        << c.path << " at " << c.width << "x" << c.height;
  }
}

// Where a point of the unrotated gradient rectangle lands on the screen once the rectangle is
// centred on the screen and rotated clockwise about its centre.
struct Point {
  double x;
  double y;
};

// The point is taken relative to the rectangle's centre, turned, then moved to the screen's
// centre. As y grows downward, this form of the rotation turns clockwise for a positive angle.
Point onScreen(const CornerGradient& g, double width, double height, Point local) {
  const double a = g.rotationDegrees * std::numbers::pi / 180;
  const double dx = local.x - g.width / 2;
  const double dy = local.y - g.height / 2;
  return {width / 2 + dx * std::cos(a) - dy * std::sin(a),
          height / 2 + dx * std::sin(a) + dy * std::cos(a)};
}

TEST(CornerGradient, RunsFromTheTopRightCornerThroughTheCentreAndCoversTheScreen) {
  const Point sizes[] = {{320, 568}, {390, 844}, {1366, 1024}, {700, 700}};
  for (const Point size : sizes) {
    const double w = size.x;
    const double h = size.y;
    const CornerGradient g = cornerGradient(w, h);
    // On a 700 by 700 screen the rectangle is about 989.95 a side, turned by 45 degrees: its top
    // middle lies 494.97 above the centre and turns to (700, 0).
    const Point start = onScreen(g, w, h, {g.width / 2, 0});
    const Point middle = onScreen(g, w, h, {g.width / 2, g.height / 2});
    const Point end = onScreen(g, w, h, {g.width / 2, g.height});
    EXPECT_NEAR(start.x, w, 1e-9) << w << "x" << h;
    EXPECT_NEAR(start.y, 0, 1e-9) << w << "x" << h;
    EXPECT_NEAR(middle.x, w / 2, 1e-9);
    EXPECT_NEAR(middle.y, h / 2, 1e-9);
    EXPECT_NEAR(end.x, 0, 1e-9);
    EXPECT_NEAR(end.y, h, 1e-9);
    // The top edge is the line of equal colour through the corner: the other screen corners lie
    // on the rectangle's side of it and within its width.
    for (const Point corner : {Point{0, 0}, Point{w, h}}) {
      const double a = g.rotationDegrees * std::numbers::pi / 180;
      const double dx = corner.x - w / 2;
      const double dy = corner.y - h / 2;
      // The reverse of onScreen's rotation: the corner's offset from the centre is measured along
      // the rectangle's own width and height, where covering it means staying within half of each.
      const double across = dx * std::cos(a) + dy * std::sin(a);
      const double along = -dx * std::sin(a) + dy * std::cos(a);
      // The square screen is the tightest case: its corner (0, 0) lies 494.97 across, just half
      // the width, so rounding needs the tolerance.
      EXPECT_LE(std::abs(across), g.width / 2 + 1e-9);
      EXPECT_LE(std::abs(along), g.height / 2 + 1e-9);
    }
  }
}

TEST(CornerGradient, AnEmptyOrBrokenSizeGivesAnEmptyRectangle) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN and negative sides count as 0 before the diagonal and angle are worked out, so all three
  // sizes end in the same empty rectangle.
  for (const Point size : {Point{0, 0}, Point{nan, nan}, Point{-5, -5}}) {
    const CornerGradient g = cornerGradient(size.x, size.y);
    EXPECT_EQ(g.width, 0);
    EXPECT_EQ(g.height, 0);
    EXPECT_TRUE(std::isfinite(g.rotationDegrees));
  }
}

}  // namespace
}  // namespace sdkui
