// How a notice is laid out: a left-aligned column at most 400 wide, centred across the safe
// area and resting on its bottom; the logo at its fixed width; the buttons in their styles.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <string>

#include "testing/test_host.h"

namespace sdkui::testing {
namespace {

// Serves both as the text that is sent and as the name its bounds are looked up by. Its height
// also helps to make the column taller than the display in the logo test.
constexpr const char* kLongText =
    "The winter season has been downloaded. Restart the game to play its new missions, or keep "
    "playing and restart later.";

// The insets come in the order left, top, right, bottom, the same order as in the rows of the
// column test.
TestHost::Options display(double width, double height, double left, double top, double right,
                          double bottom) {
  TestHost::Options options;
  options.display.width = width;
  options.display.height = height;
  options.display.inset_left = left;
  options.display.inset_top = top;
  options.display.inset_right = right;
  options.display.inset_bottom = bottom;
  return options;
}

// Opens the notice and sends its state once the screen has asked for it. A failed ASSERT ends only
// this helper, so the caller then goes on with whatever the screen shows.
void showNotice(TestHost& host, const State& state) {
  ASSERT_EQ(host.push("/notice"), SDKUI_OK);
  ASSERT_TRUE(host.waitForCall("requestinitialstate"));
  ASSERT_TRUE(host.waitUntil([&] { return !host.sees("unknown route"); }));
  ASSERT_EQ(host.sendState("NoticeScreen", state), Envelope::success({}));
  ASSERT_TRUE(host.waitFrame());
}

// A missing name records a failure and gives empty Bounds, so the comparisons that follow fail by
// their values.
Bounds bounds(const TestHost& host, const char* name) {
  const auto found = host.find(name);
  EXPECT_TRUE(found.has_value()) << name;
  return found.value_or(Bounds{});
}

TEST(NoticeScreenLook, TheColumnIsAtMost400WideCentredAcrossTheSafeAreaAndRestsOnItsBottom) {
  // In these rows a side margin is the larger of its inset and 24, and the bottom margin the
  // larger of its inset and 15; the tiny display has 5 instead. The landscape row thus has 47 on
  // the left, from the notch, but 24 on the right.
  const struct {
    double width, height, insetLeft, insetTop, insetRight, insetBottom;
    // The margins that apply, and the button height.
    double left, bottom, right, buttonHeight;
  } cases[] = {
      {320, 568, 0, 20, 0, 0, 5, 5, 5, 50},  // tiny: 5 all round, lower buttons
      {390, 844, 0, 47, 0, 34, 24, 34, 24, 60}, {1366, 1024, 0, 24, 0, 20, 24, 20, 24, 60},
      {844, 390, 47, 0, 0, 21, 47, 21, 24, 60},  // landscape, notch on the left
      {448, 900, 0, 0, 0, 0, 24, 15, 24, 60},    // exactly 400 inside the margins
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    TestHost host(display(c.width, c.height, c.insetLeft, c.insetTop, c.insetRight, c.insetBottom));
    showNotice(host, {{"heading", "Update ready"},
                      {"subheading", kLongText},
                      {"button1", "Restart"},
                      {"button1style", "primary"},
                      {"button1subtitle", "About a minute"},
                      {"button2", "Later"}});
    // The column is centred between the margins, not across the display. For 844 x 390 the inner
    // width is 844 - 47 - 24 = 773, so a column 400 wide starts at 47 + 373 / 2 = 233.5. For 390 x
    // 844 only 342 is left, and the column fills it from x = 24.
    const double inner = c.width - c.left - c.right;
    const double columnWidth = std::min(400.0, inner);
    const double columnX = c.left + (inner - columnWidth) / 2;

    const Bounds heading = bounds(host, "Update ready");
    const Bounds text = bounds(host, kLongText);
    const Bounds first = bounds(host, "Restart");
    const Bounds second = bounds(host, "Later");
    // "Restart" has a second line and "Later" has none, yet both must have the same height.
    for (const Bounds& button : {first, second}) {
      EXPECT_NEAR(button.x, columnX, 0.5);
      EXPECT_NEAR(button.width, columnWidth, 0.5);
      EXPECT_NEAR(button.height, c.buttonHeight, 0.5);
    }
    EXPECT_NEAR(heading.x, columnX, 0.5);
    EXPECT_NEAR(text.x, columnX, 0.5);
    // Wrapped lines may end short of the column's edge, so the text's width has only an upper
    // limit.
    EXPECT_LE(text.width, columnWidth + 0.5);
    // From the bottom up: 30 under the last button, 10 above each button, 30 under the text,
    // 10 under the heading.
    EXPECT_NEAR(second.y + second.height, c.height - c.bottom - 30, 0.5);
    EXPECT_NEAR(second.y, first.y + first.height + 10, 0.5);
    // The gap under the text and the gap above the button add up: the first button starts 40 below
    // the text.
    EXPECT_NEAR(first.y, text.y + text.height + 30 + 10, 0.5);
    EXPECT_NEAR(text.y, heading.y + heading.height + 10, 0.5);
  }
}

TEST(NoticeScreenLook, TheLogoIs100WideWithAGapUnderItAndAPathWithoutAPictureKeepsOnlyTheGap) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("images")));
  QImage picture(200, 50, QImage::Format_ARGB32);
  picture.fill(QColor(255, 0, 0));
  // The file lies in "images" while the notice names "assets/images/redlogo.png": the asset folder
  // set on the host takes the place of the leading "assets".
  ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("images/redlogo.png"))));

  const struct {
    const char* logo;
    // A column taller than the screen starts at the top margin, 5 on this tiny display.
    double headingY;
  } cases[] = {
      {"", 5},
      {"assets/images/nowhere.png", 5 + 0 + 20},
      {"assets/images/redlogo.png", 5 + 25 + 20},  // 200 x 50 at 100 wide
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logo);
    // At 240 high the display is too low for the column, which then starts at the top margin. The
    // heading's position follows from the logo and its gap alone, without the height of any text.
    TestHost host(display(390, 240, 0, 0, 0, 0));
    ASSERT_EQ(host.setAssetFolder(folder.path().toUtf8().constData()), SDKUI_OK);
    showNotice(host, {{"logo", c.logo},
                      {"heading", "Update ready"},
                      {"subheading", kLongText},
                      {"button1", "Restart"},
                      {"button2", "Later"}});
    ASSERT_TRUE(host.waitUntil([&] { return host.find("Update ready").has_value(); }));
    EXPECT_NEAR(bounds(host, "Update ready").y, c.headingY, 0.5);
  }

  // The picture itself: 100 wide from the column's left edge at 5.
  TestHost host(display(390, 240, 0, 0, 0, 0));
  ASSERT_EQ(host.setAssetFolder(folder.path().toUtf8().constData()), SDKUI_OK);
  showNotice(host, {{"logo", "assets/images/redlogo.png"},
                    {"heading", "Update ready"},
                    {"subheading", kLongText},
                    {"button1", "Restart"}});
  ASSERT_TRUE(host.waitUntil([&] { return !host.sees("unknown route"); }));
  host.waitFrame();
  const QString shot = folder.filePath(QStringLiteral("shot.png"));
  ASSERT_EQ(host.grab(shot.toUtf8().constData()), SDKUI_OK);
  const QImage frame(shot);
  ASSERT_FALSE(frame.isNull());
  // The limits are loose, so small colour changes from scaling the picture down do not matter.
  // Coordinates are used as image pixels, which needs a grab with one pixel for each display unit.
  auto red = [&](int x, int y) {
    const QColor colour = frame.pixelColor(x, y);
    return colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
  };
  // The logo covers x from 5 to 105 and y from 5 to 30. The first two points lie 2 inside its
  // opposite corners, the last two just outside its right and lower edges.
  EXPECT_TRUE(red(7, 7));
  EXPECT_TRUE(red(103, 28));
  EXPECT_FALSE(red(108, 17));  // beyond the 100 pixels of its width
  EXPECT_FALSE(red(55, 32));   // below its 25 pixels of height
}

TEST(NoticeScreenLook, OnlyTheExactStyleTextsColourAButtonAndShowItsSecondLine) {
  // The "issue" fill is translucent: 0x49 at alpha 0xDC over black is 73 * 220 / 255, about 63 or
  // 0x3F. The plain buttons leave the black as it is.
  const struct {
    const char* style;
    QColor fill;  // over the black of the screen's lower part
    bool secondLine;
  } cases[] = {
      {"primary", QColor(0xFC, 0xAF, 0x17), true}, {"error", QColor(0xCB, 0x23, 0x23), true},
      {"issue", QColor(0x3F, 0x3F, 0x3F), true},  // 0xDC494949 over black
      {"Primary", QColor(0, 0, 0), false},         {"", QColor(0, 0, 0), false},
      {"secondary", QColor(0, 0, 0), false},
  };
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    // A new host for each row, so that no screen or style is carried over from the row before.
    TestHost host;
    showNotice(host, {{"heading", "Styled"},
                      {"button1", "Answer"},
                      {"button1style", c.style},
                      {"button1subtitle", "Its second line"}});
    ASSERT_TRUE(host.waitUntil([&] { return !host.sees("unknown route"); }));
    EXPECT_EQ(host.sees("Its second line"), c.secondLine);
    const Bounds button = bounds(host, "Answer");
    const QString shot = folder.filePath(QStringLiteral("style.png"));
    ASSERT_EQ(host.grab(shot.toUtf8().constData()), SDKUI_OK);
    // Sampled 6 in from the button's top left corner, to read its fill and not its text.
    const QColor fill =
        QImage(shot).pixelColor(static_cast<int>(button.x + 6), static_cast<int>(button.y + 6));
    // A tolerance of 6 for each channel still tells the three fills and the black apart.
    EXPECT_NEAR(fill.red(), c.fill.red(), 6);
    EXPECT_NEAR(fill.green(), c.fill.green(), 6);
    EXPECT_NEAR(fill.blue(), c.fill.blue(), 6);
  }
}

}  // namespace
}  // namespace sdkui::testing
