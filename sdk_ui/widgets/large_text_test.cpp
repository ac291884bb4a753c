// The rules of large text: the factor the views apply to the host's text scale, the text sizes
// at it, the button box that grows above scale 1, and how far a scrolling screen moves to show
// the focused control.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "widgets/display_metrics.h"
#include "widgets/button_colors.h"
#include "widgets/focus_scroller.h"
#include "widgets/text_styles.h"

namespace sdkui {
namespace {

TEST(LargeText, TheHostsScaleIsClampedAndWhatIsNoScaleCountsAsOne) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double given, used;
  } cases[] = {
      {1, 1}, {1.3, 1.3}, {2, 2},   {0.85, 0.85}, {0.5, 0.85}, {3.1, 3.1},   {5, 3.1},
      {0, 1}, {-2, 1},    {inf, 1}, {-inf, 1},    {NAN, 1},    {1e-9, 0.85},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(effectiveTextScale(c.given), c.used) << c.given;
}

TEST(LargeText, StylesGrowWithTheScaleInWholePixelsAndKeepTheirLineHeights) {
  TextStyles styles;
  const struct {
    TextStyle* style;
    double scale, size, lineHeight;
  } cases[] = {
      {styles.body(), 1, 14, 14 * 1.3},   {styles.body(), 2, 28, 28 * 1.3},
      {styles.body(), 1.3, 18, 18 * 1.3}, {styles.heading(), 2, 48, 48},
      {styles.heading(), 0.85, 20, 20},   {styles.miniHeading(), 3.1, 43, 43 * 1.5},
      {styles.plain(), 2, 28, 0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(c.style->pixelSizeAt(c.scale), c.size) << c.scale;
    EXPECT_DOUBLE_EQ(c.style->lineHeightAt(c.scale), c.lineHeight) << c.scale;
  }
  EXPECT_TRUE(styles.heading()->heading());
  EXPECT_FALSE(styles.body()->heading());
  EXPECT_DOUBLE_EQ(scaledTextSize(0.2, 0.85), 1);
}

TEST(LargeText, AButtonKeepsItsHeightUpToScaleOneAndGrowsWithItsLabelAbove) {
  const struct {
    bool tiny;
    double scale, label, height;
    bool wraps;
  } cases[] = {
      {false, 1, 80, 60, false},  // the fixed box at 1, whatever the label
      {true, 0.85, 40, 50, false}, {false, 1.3, 30, 60, true},  // a label that fits keeps the box
      {false, 2, 75, 95, true},                                 // 75 + 2 * 10
      {true, 2, 75, 85, true},                                  // 75 + 2 * 5
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(buttonHeight(c.tiny, c.scale, c.label), c.height) << c.scale << " " << c.label;
    EXPECT_EQ(buttonLabelWraps(c.scale), c.wraps) << c.scale;
  }
}

TEST(LargeText, TheFocusedControlIsScrolledIntoViewByTheLeastMove) {
  // A view 500 high over content 1200 high.
  const struct {
    double offset, top, bottom, wanted;
  } cases[] = {
      {0, 100, 150, 0},      // already in view
      {0, 600, 660, 160},    // below: its bottom at the view's bottom
      {400, 100, 150, 100},  // above: its top at the view's top
      {0, 100, 800, 100},    // taller than the view: its top first
      {0, 1150, 1250, 700},  // never past the end
      {300, -10, 20, 0},     // nor before the start
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(scrollToShow(c.offset, 500, c.top, c.bottom, 1200), c.wanted)
        << c.offset << " " << c.top;
  }
  EXPECT_DOUBLE_EQ(scrollToShow(0, 500, 600, 660, 400), 0);  // content shorter than the view
}

TEST(LargeText, TheFocusedControlIsScrolledIntoViewAlongBothAxes) {
  const struct {
    const char* what;
    QPointF offset;
    QSizeF view, content;
    QRectF place;
    QPointF wanted;
  } cases[] = {
      // A screen 390 wide that scrolls down only: a control right of the view never moves it
      // sideways.
      {"screen, below", {0, 0}, {390, 500}, {390, 1200}, {20, 600, 350, 60}, {0, 160}},
      {"screen, off to the right", {0, 0}, {390, 500}, {390, 1200}, {380, 100, 60, 60}, {0, 0}},
      // The same screen with the keyboard over its bottom 200 pixels, as the caller gives it.
      {"screen above a keyboard", {0, 0}, {390, 300}, {390, 1200}, {20, 400, 350, 40}, {0, 140}},
      // A row of tiles 330 wide that scrolls sideways only.
      {"row, tile to the right", {0, 0}, {330, 200}, {1000, 200}, {400, -5, 160, 210}, {230, 0}},
      {"row, tile to the left", {500, 0}, {330, 200}, {1000, 200}, {395, -5, 160, 210}, {395, 0}},
      {"row, tile in view", {100, 0}, {330, 200}, {1000, 200}, {150, -5, 160, 210}, {100, 0}},
      {"row, last tile", {0, 0}, {330, 200}, {1000, 200}, {850, -5, 160, 210}, {670, 0}},
  };
  for (const auto& c : cases) {
    const QPointF shown = scrollToShow(c.offset, c.view, c.place, c.content);
    EXPECT_DOUBLE_EQ(shown.x(), c.wanted.x()) << c.what;
    EXPECT_DOUBLE_EQ(shown.y(), c.wanted.y()) << c.what;
  }
}

}  // namespace
}  // namespace sdkui
