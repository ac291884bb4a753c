// How the legal agreement looks: the narrow column and the wide boxes on displays around the
// switch and the clamp, the logo's place, the links' gaps, and the pictures and colours drawn.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <string>

#include "testing/test_host.h"

namespace sdkui::testing {
namespace {

constexpr const char* kStatement = "I accept the terms of play.";
constexpr const char* kNext = "Continue";
constexpr const char* kSubheading =
    "We keep your progress and your settings on our servers. Please read how we look after them.";

// A state with all three links but no logo and no background; the tests alter single values or
// append the picture keys.
State texts() {
  return {
      {"heading", "Welcome"},
      {"subheading", kSubheading},
      {"checkbox", kStatement},
      {"next", kNext},
      {"linkheading", "Documents"},
      {"link1", "Terms"},
      {"link1url", "t"},
      {"link2", "Privacy"},
      {"link2url", "p"},
      {"link3", "Licences"},
      {"link3url", "l"},
  };
}

// `state` with `key` set to `value`.
State with(State state, const std::string& key, const char* value) {
  // Only keys already in the list change. An unknown key leaves the state as it was, so a new one
  // has to be appended instead.
  for (auto& [name, held] : state) {
    if (name == key) held = Value(value);
  }
  return state;
}

TestHost::Options display(double width, double height) {
  TestHost::Options options;
  options.display.width = width;
  options.display.height = height;
  return options;
}

// Sends the state once the screen has asked for it. A failed ASSERT leaves only this helper: the
// failure is recorded, but the calling test carries on.
void showLegalScreen(TestHost& host, const State& state) {
  ASSERT_EQ(host.push("/legal"), SDKUI_OK);
  ASSERT_TRUE(host.waitForCall("requestinitialstate"));
  host.sendState("LegalScreen", state);
  // The route's entrance has finished once the text of the route beneath no longer shows.
  ASSERT_TRUE(host.waitUntil([&] { return host.sees(kNext) && !host.sees("unknown route"); }));
}

// An absent name fails the test and gives default bounds, so the checks that follow still run and
// report.
Bounds bounds(const TestHost& host, const char* name) {
  const auto found = host.find(name);
  EXPECT_TRUE(found.has_value()) << name;
  return found.value_or(Bounds{});
}

double bottom(const Bounds& b) { return b.y + b.height; }

TEST(LegalScreenLook, NarrowDisplaysShowOneLeftAlignedColumnCentredInTheHeight) {
  const struct {
    double width, height;
    bool tiny;
    double logoPlace;  // the logo and the gap under it
  } cases[] = {
      {390, 844, false, 100 + 30}, {550, 844, false, 100 + 30}, {390, 501, false, 100 + 30},
      {390, 500, false, 40 + 20},  {320, 568, true, 100 + 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    TestHost host(display(c.width, c.height));
    // Without a logo: its place is kept all the same. The explanation is short, so that the
    // column fits the lowest display.
    showLegalScreen(host, with(texts(), "subheading", "Please read them."));
    // The margins of the column: 5 on all sides when tiny, otherwise 24 at the sides and 15 at the
    // top and bottom. The centring check below uses `top` for both ends.
    const double margin = c.tiny ? 5 : 24;
    const double top = c.tiny ? 5 : 15;
    const Bounds heading = bounds(host, "Welcome");
    const Bounds subheading = bounds(host, "Please read them.");
    const Bounds linkHeading = bounds(host, "Documents");
    const Bounds link1 = bounds(host, "Terms");
    const Bounds link2 = bounds(host, "Privacy");
    const Bounds link3 = bounds(host, "Licences");
    const Bounds line = bounds(host, kStatement);
    const Bounds next = bounds(host, kNext);
    for (const Bounds& b : {heading, subheading, linkHeading, link1, link2, link3, line, next}) {
      EXPECT_NEAR(b.x, margin, 0.5);
    }
    // Gaps run from the bottom of one node to the top of the next, so a wrong gap fails at its own
    // line instead of shifting every later check.
    EXPECT_NEAR(subheading.y - bottom(heading), c.tiny ? 5 : 10, 0.5);
    EXPECT_NEAR(linkHeading.y - bottom(subheading), 30, 0.5);
    EXPECT_NEAR(link1.y - bottom(linkHeading), 10, 0.5);
    EXPECT_NEAR(link2.y - bottom(link1), 10, 0.5);
    EXPECT_NEAR(link3.y - bottom(link2), 10, 0.5);
    EXPECT_NEAR(line.y - bottom(link3), 20, 0.5);
    EXPECT_NEAR(next.y - bottom(line), 40, 0.5);
    // The line and Next take the column's whole width.
    EXPECT_NEAR(line.width, c.width - 2 * margin, 0.5);
    EXPECT_NEAR(next.width, c.width - 2 * margin, 0.5);
    EXPECT_NEAR(next.height, c.tiny ? 50 : 60, 0.5);
    // Centred: as much room above the logo's place as below Next.
    EXPECT_NEAR(heading.y - c.logoPlace - top, c.height - top - bottom(next), 1);
  }
}

TEST(LegalScreenLook, AHiddenLinkKeepsTheGapsAroundIt) {
  const struct {
    const char* hidden;
    const char* above;
    const char* below;
    // The gap above the hidden link plus the gap below it. For link3 that is 10 under Privacy and
    // 20 above the agreement line, so 30.
    double gap;
  } cases[] = {
      {"link1", "Documents", "Privacy", 10 + 10},
      {"link2", "Terms", "Licences", 10 + 10},
      {"link3", "Privacy", kStatement, 10 + 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hidden);
    TestHost host;
    // The key stays in the state; its empty text is what hides the link.
    showLegalScreen(host, with(texts(), c.hidden, ""));
    EXPECT_NEAR(bounds(host, c.below).y - bottom(bounds(host, c.above)), c.gap, 0.5);
  }
}

TEST(LegalScreenLook, WideDisplaysSetTheBoxesSideBySideScaledFromTheWidthUpTo800) {
  const struct {
    double width, height;
    bool tiny;
    double block, gutter, next;
  } cases[] = {
      {551, 844, false, 0.4 * 551, 30, 0.3 * 551},
      {800, 600, false, 320, 30, 240},
      {1200, 900, false, 320, 30, 240},
      {1366, 1024, false, 320, 30, 240},
      {568, 320, true, 0.48 * 568, 10, 0.38 * 568},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    TestHost host(display(c.width, c.height));
    showLegalScreen(host, texts());
    // The row is centred in the display. At 551 wide a block is 220.4, the row 2 * 220.4 + 30 =
    // 470.8 and the left edge (551 - 470.8) / 2 = 40.1. At 1200 the row stops at 670 and the left
    // edge is 265.
    const double row = 2 * c.block + c.gutter;
    const double left = (c.width - row) / 2;
    const Bounds heading = bounds(host, "Welcome");
    const Bounds subheading = bounds(host, kSubheading);
    const Bounds linkHeading = bounds(host, "Documents");
    const Bounds link3 = bounds(host, "Licences");
    const Bounds line = bounds(host, kStatement);
    const Bounds next = bounds(host, kNext);
    EXPECT_NEAR(heading.x, left, 0.5);
    EXPECT_NEAR(subheading.x, left, 0.5);
    // Wrapped text can be narrower than its block, so only the upper limit is checked, with half a
    // pixel of tolerance.
    EXPECT_LE(subheading.width, c.block + 0.5);
    EXPECT_NEAR(linkHeading.x, left + c.block + c.gutter, 0.5);
    // The row's two blocks start at one height.
    EXPECT_NEAR(linkHeading.y, heading.y, 0.5);
    EXPECT_NEAR(line.x, left, 0.5);
    EXPECT_NEAR(line.width, row, 0.5);
    // The agreement line clears whichever block reaches lower, the explanation on the left or the
    // links on the right.
    EXPECT_NEAR(line.y - std::max(bottom(subheading), bottom(link3)), 20, 0.5);
    EXPECT_NEAR(next.y - bottom(line), 20, 0.5);
    EXPECT_NEAR(next.width, c.next, 0.5);
    EXPECT_NEAR(next.x + next.width, left + row, 0.5);
  }
}

// The pictures of a host folder: a logo of 300 by 100 in one colour, and a background in another
// colour for each orientation.
class LegalScreenPictures : public ::testing::Test {
 protected:
  // Three different opaque colours, so that a pixel of a grabbed frame tells which picture it came
  // from.
  static constexpr QRgb kLogo = 0xFF00C000;
  static constexpr QRgb kPortrait = 0xFF203080;
  static constexpr QRgb kLandscape = 0xFF802030;

  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath("images"));
    paint(300, 100, kLogo, "images/legaltest_logo.png");
    // The words `vertical` and `horizontal` stand where the state's path has `[orientation]`, so
    // these names and that path have to change together.
    paint(40, 60, kPortrait, "images/legaltest_bg.vertical.png");
    paint(60, 40, kLandscape, "images/legaltest_bg.horizontal.png");
  }

  // PNG keeps the colours without loss, which the exact comparisons with grabbed pixels depend on.
  void paint(int width, int height, QRgb color, const char* name) {
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(color);
    ASSERT_TRUE(picture.save(folder.filePath(QString::fromUtf8(name))));
  }

  void show(TestHost& host, const char* logo) {
    // The folder is set before the route is pushed, so it is in place when the state names the
    // pictures. Those paths start with `assets/`, while the files lie in `images/` directly under
    // this folder.
    ASSERT_EQ(host.setAssetFolder(folder.path().toUtf8().constData()), SDKUI_OK);
    State state = texts();
    state.emplace_back("background", "assets/images/legaltest_bg.[orientation].png");
    state.emplace_back("logo", logo);
    showLegalScreen(host, state);
  }

  // Each grab overwrites the same file, but the image is loaded before returning, so a frame taken
  // earlier stays valid. An unreadable file gives a null image, which callers check for.
  QImage grab(TestHost& host) {
    const QString path = folder.filePath(QStringLiteral("frame.png"));
    EXPECT_EQ(host.grab(path.toUtf8().constData()), SDKUI_OK);
    return QImage(path);
  }

  // The smallest rectangle holding every pixel of `color`.
  static QRect areaOf(const QImage& picture, QRgb color) {
    QRect area;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        // Uniting with a null rectangle gives the other one, so the first match starts the area
        // and no match leaves it null. Blended edge pixels differ in colour and are left out,
        // hence the tolerance of 2 in the logo test.
        if (picture.pixel(x, y) == color) area |= QRect(x, y, 1, 1);
      }
    }
    return area;
  }

  QTemporaryDir folder;
};

TEST_F(LegalScreenPictures, TheLogoIsDrawnAtTheLeftAtTheHeightTheDisplayAllows) {
  const struct {
    double width, height;
    // The width follows from the height: 300 by 100 shown 40 high is 300 * 40 / 100 = 120 wide.
    // The x is the narrow margin of 24 or the wide row's left edge, (1200 - 670) / 2 = 265. The y
    // is not compared; the logo's height on the screen is checked against the heading.
    QRect logo;
  } cases[] = {
      {390, 844, QRect(24, 0, 300, 100)},
      {390, 500, QRect(24, 0, 120, 40)},
      {1200, 900, QRect(265, 0, 300, 100)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    TestHost host(display(c.width, c.height));
    show(host, "assets/images/legaltest_logo.png");
    const QImage frame = grab(host);
    ASSERT_FALSE(frame.isNull());
    const QRect logo = areaOf(frame, kLogo);
    // Within the blend of the picture's edges with the background.
    EXPECT_NEAR(logo.x(), c.logo.x(), 2);
    EXPECT_NEAR(logo.width(), c.logo.width(), 2);
    EXPECT_NEAR(logo.height(), c.logo.height(), 2);
    // The logo's place and the gap under it lie above the heading.
    const double gap = c.logo.height() == 100 ? 30 : 20;
    EXPECT_NEAR(logo.y() + logo.height() + gap, bounds(host, "Welcome").y, 2);
  }
}

TEST_F(LegalScreenPictures, TheBackgroundCoversTheScreenUnshadedAndFollowsTheOrientation) {
  TestHost host;
  show(host, "");
  QImage frame = grab(host);
  ASSERT_FALSE(frame.isNull());
  // Exact equality near the corners shows both that the picture reaches them and that nothing
  // tints it.
  EXPECT_EQ(frame.pixel(2, 2), kPortrait);
  EXPECT_EQ(frame.pixel(387, 2), kPortrait);
  EXPECT_EQ(frame.pixel(2, 841), kPortrait);

  // The same screen is turned without a new state, so the path has to be resolved again from the
  // new size.
  host.setDisplay(844, 390);
  ASSERT_TRUE(host.waitFrame());
  frame = grab(host);
  ASSERT_FALSE(frame.isNull());
  EXPECT_EQ(frame.width(), 844);
  EXPECT_EQ(frame.pixel(2, 2), kLandscape);
  EXPECT_EQ(frame.pixel(841, 387), kLandscape);
}

TEST_F(LegalScreenPictures, TheTickAndNextFollowTheUsersTaps) {
  TestHost host;
  show(host, "");
  const Bounds line = bounds(host, kStatement);
  const Bounds next = bounds(host, kNext);
  const int boxX = static_cast<int>(line.x);
  // The box is 22 high and centred on the line, so its top lies 11 above the centre.
  const int boxY = static_cast<int>(line.centerY()) - 11;
  // Counts bright pixels in the 16 by 16 square from offset 3 to 18, which leaves out the frame
  // and one pixel beside it. The portrait background has a grey value of about 55, far below the
  // threshold of 200.
  auto whiteInsideTheBox = [&](const QImage& frame) {
    int white = 0;
    for (int y = boxY + 3; y < boxY + 19; ++y) {
      for (int x = boxX + 3; x < boxX + 19; ++x) {
        if (qGray(frame.pixel(x, y)) > 200) ++white;
      }
    }
    return white;
  };
  auto nextFill = [&](const QImage& frame) {
    return frame.pixel(static_cast<int>(next.x) + 4, static_cast<int>(next.centerY()));
  };

  QImage frame = grab(host);
  // A white frame of 2 around an empty square of 22.
  EXPECT_EQ(frame.pixel(boxX, boxY + 11), 0xFFFFFFFF);
  EXPECT_EQ(frame.pixel(boxX + 1, boxY + 11), 0xFFFFFFFF);
  EXPECT_EQ(frame.pixel(boxX + 21, boxY + 11), 0xFFFFFFFF);
  // The third pixel already shows the background: the frame is two wide and the unticked box has
  // no fill.
  EXPECT_EQ(frame.pixel(boxX + 2, boxY + 11), kPortrait);
  EXPECT_EQ(whiteInsideTheBox(frame), 0);
  EXPECT_EQ(nextFill(frame), 0xFF171717);  // disabled

  // The tap lands 10 from the right end of the line, away from the box, so this also checks that
  // the whole line ticks it.
  ASSERT_EQ(host.tapAt(line.x + line.width - 10, line.centerY()), SDKUI_OK);
  ASSERT_TRUE(host.waitFrame());
  frame = grab(host);
  // A loose lower bound proves that a tick is drawn without fixing its shape.
  EXPECT_GT(whiteInsideTheBox(frame), 10);
  EXPECT_EQ(nextFill(frame), 0xFFFCAF17);  // primary
}

}  // namespace
}  // namespace sdkui::testing
