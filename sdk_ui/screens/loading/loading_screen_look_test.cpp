// How the loading screen looks: the spinner and the status centred in the safe area over the
// background that fades to black toward the lower left.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>

#include "testing/test_host.h"

namespace sdkui::testing {
namespace {

// Spinner (radius 20) and gap above the status.
constexpr double kAboveStatus = 40 + 30;

TestHost::Options display(double width, double height, double insetTop, double insetBottom,
                          double insetLeft = 0, double insetRight = 0) {
  TestHost::Options options;
  options.display.width = width;
  options.display.height = height;
  options.display.inset_left = insetLeft;
  options.display.inset_top = insetTop;
  options.display.inset_right = insetRight;
  options.display.inset_bottom = insetBottom;
  return options;
}

void showLoadingScreen(TestHost& host) {
  ASSERT_EQ(host.push("/loading"), SDKUI_OK);
  ASSERT_TRUE(host.waitUntil([&] { return host.sees("loading..."); }));
}

TEST(LoadingScreenLook, TheGroupIsCentredInTheSafeArea) {
  const struct {
    double width, height, insetTop, insetBottom, insetLeft, insetRight;
    // The margins that apply: the larger of inset and minimum.
    double top, bottom, left, right;
  } cases[] = {
      {390, 844, 0, 0, 0, 0, 15, 15, 24, 24},
      {390, 844, 47, 34, 0, 0, 47, 34, 24, 24},
      {320, 568, 20, 0, 0, 0, 20, 5, 5, 5},  // tiny: 5 all round
      {1366, 1024, 24, 20, 0, 0, 24, 20, 24, 24},
      {844, 390, 0, 21, 47, 0, 15, 21, 47, 24},  // landscape, notch on the left
  };
  for (const auto& c : cases) {
    TestHost host(display(c.width, c.height, c.insetTop, c.insetBottom, c.insetLeft, c.insetRight));
    showLoadingScreen(host);
    const auto status = host.find("loading...");
    ASSERT_TRUE(status.has_value());
    const double middle = c.top + (c.height - c.top - c.bottom) / 2;
    const double groupHeight = kAboveStatus + status->height;
    EXPECT_NEAR(status->y, middle - groupHeight / 2 + kAboveStatus, 0.5)
        << c.width << "x" << c.height;
    EXPECT_NEAR(status->centerX(), c.left + (c.width - c.left - c.right) / 2, 0.5)
        << c.width << "x" << c.height;
    // Grey body text of size 14, with lines 1.3 times the size.
    EXPECT_NEAR(status->height, 14 * 1.3, 0.5);
  }
}

TEST(LoadingScreenLook, ANewStatusIsDrawnOnTheNextFrameAndALongOneWrapsInsideTheMargins) {
  TestHost host;
  showLoadingScreen(host);
  host.sendState("LoadingScreen", {{"status", "Checking"}});
  ASSERT_TRUE(host.waitFrame());
  const auto shortStatus = host.find("Checking");
  ASSERT_TRUE(shortStatus.has_value());
  EXPECT_NEAR(shortStatus->centerX(), 195, 0.5);

  const char* const longText =
      "Downloading the new season of missions, its maps and its voices; this can take a few "
      "minutes on a slow connection";
  host.sendState("LoadingScreen", {{"status", longText}});
  ASSERT_TRUE(host.waitFrame());
  const auto wrapped = host.find(longText);
  ASSERT_TRUE(wrapped.has_value());
  EXPECT_GE(wrapped->x, 24 - 0.5);
  EXPECT_LE(wrapped->x + wrapped->width, 390 - 24 + 0.5);
  EXPECT_GE(wrapped->height, 3 * 14 * 1.3 - 0.5);
  EXPECT_FALSE(host.sees("Checking"));
}

TEST(LoadingScreenLook, ATallStatusScrollsInsteadOfBeingSqueezed) {
  TestHost host(display(320, 240, 0, 0));
  showLoadingScreen(host);
  std::string tall;
  for (int line = 0; line < 30; ++line) tall += "a status line that goes on and on ";
  host.sendState("LoadingScreen", {{"status", tall}});
  ASSERT_TRUE(host.waitFrame());
  const auto status = host.find(tall.c_str());
  ASSERT_TRUE(status.has_value());
  // It starts below the spinner at the top margin and runs past the bottom of the screen.
  EXPECT_NEAR(status->y, 5 + kAboveStatus, 0.5);
  EXPECT_GT(status->y + status->height, 240);
}

TEST(LoadingScreenLook, TheBackgroundShowsAtTheTopRightAndFadesToBlackTowardTheLowerLeft) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  TestHost host;
  showLoadingScreen(host);
  // The route's entrance has finished once the text of the route beneath no longer shows.
  ASSERT_TRUE(host.waitUntil([&] { return !host.sees("unknown route"); }));
  const QString path = folder.filePath(QStringLiteral("loading.png"));
  ASSERT_EQ(host.grab(path.toUtf8().constData()), SDKUI_OK);
  const QImage picture(path);
  ASSERT_FALSE(picture.isNull());
  auto brightness = [&](double x, double y) {
    const QColor c = picture.pixelColor(static_cast<int>(x), static_cast<int>(y));
    return c.red() + c.green() + c.blue();
  };
  // Beyond the centre, away from the top-right corner, everything is opaque black.
  EXPECT_EQ(brightness(0, 843), 0);
  EXPECT_EQ(brightness(100, 600), 0);
  EXPECT_EQ(brightness(389, 843), 0);
  // The picture shows near the top-right corner, and less of it nearer the centre.
  const int corner = brightness(380, 10);
  const int between = brightness(292, 211);
  EXPECT_GT(corner, 60);
  EXPECT_GT(corner, between);
  EXPECT_GT(between, 0);
}

}  // namespace
}  // namespace sdkui::testing
