// What a Button draws: the fill and border of each style over what lies beneath it, and the
// fill that a press lowers, read from the pixels of a window of the test's own.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>
#include <memory>

#include "shell/automation.h"
#include "testing/qml_scene.h"
#include "testing/test_host.h"

namespace sdkui {
namespace {

// The backdrop is opaque so that the translucent fills (plain and issue) blend with a known
// colour. The titles double as the accessible names that bounds() looks up.
constexpr char kScene[] = R"(
import QtQuick
import SdkUi

Rectangle {
    width: 300
    height: 400
    color: "#808080"

    Column {
        width: 300
        Button { title: "Plain" }
        Button { title: "Primary"; primary: true }
        Button { title: "Error"; error: true }
        Button { title: "Issue"; issue: true }
        Button { title: "Disabled"; disabled: true }
    }
}
)";

// Has to match the colour of the scene's Rectangle, or each expected blend is off.
constexpr QRgb kBeneath = 0xFF808080;

// `argb` drawn over the grey beneath.
QColor over(QRgb argb) {
  const double alpha = qAlpha(argb) / 255.0;
  // Weights the top colour by its alpha and the grey by the rest: for 0x66000000 alpha is 102 /
  // 255 = 0.4, so each channel is 0 * 0.4 + 128 * 0.6 = 76.8, rounded to 77.
  auto mix = [&](int top, int bottom) {
    return static_cast<int>(std::lround(top * alpha + bottom * (1 - alpha)));
  };
  return QColor(mix(qRed(argb), qRed(kBeneath)), mix(qGreen(argb), qGreen(kBeneath)),
                mix(qBlue(argb), qBlue(kBeneath)));
}

// Allows 2 steps per channel, room for the renderer to round a blend differently from over().
bool near(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
         std::abs(a.blue() - b.blue()) <= 2;
}

class ButtonPixels : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(testing::showScene(shown_, kScene, 300, 400), ""); }

  QRectF bounds(const char* name) const {
    return findByAccessibleName(*shown_.window, QString::fromUtf8(name)).value_or(QRectF());
  }

  // The fill a few pixels inside the left edge, and the border on the edge, half-way down.
  QColor fill(const QImage& frame, const char* name) const {
    const QRectF box = bounds(name);
    // Four pixels in is past the border, which is 1 wide, and half-way down is clear of the
    // rounded corners.
    return frame.pixelColor(static_cast<int>(box.left()) + 4, static_cast<int>(box.center().y()));
  }
  QColor border(const QImage& frame, const char* name) const {
    const QRectF box = bounds(name);
    return frame.pixelColor(static_cast<int>(box.left()), static_cast<int>(box.center().y()));
  }

  // Declared before shown_, so it is constructed first and destroyed last: the window needs the
  // application object for its whole life.
  testing::TestHost host_;  // the application object
  testing::SceneWindow shown_;
};

TEST_F(ButtonPixels, EachStyleDrawsItsFillAndBorder) {
  const struct {
    const char* name;
    QRgb fill;
    QRgb border;
  } styles[] = {
      {"Plain", 0x66000000, 0xFFFFFFFF},    {"Primary", 0xFFFCAF17, 0xFFFCAF17},
      {"Error", 0xFFCB2323, 0xFFE40E0E},    {"Issue", 0xDC494949, 0xFF616161},
      {"Disabled", 0xFF171717, 0xFF171717},
  };
  const QImage frame = shown_.window->grabWindow();
  ASSERT_FALSE(frame.isNull());
  for (const auto& style : styles) {
    EXPECT_TRUE(near(fill(frame, style.name), over(style.fill)))
        << style.name << " fill " << fill(frame, style.name).name().toStdString();
    EXPECT_TRUE(near(border(frame, style.name), over(style.border)))
        << style.name << " border " << border(frame, style.name).name().toStdString();
  }
}

TEST_F(ButtonPixels, APressLowersTheFillsAlphaBy30AndLeavesTheBorder) {
  const QPointF at = bounds("Primary").center();
  deliverPointer(*shown_.window, PointerPhase::kDown, at);
  // The press has to be drawn before the window is grabbed, and the grab has to come before the
  // release, which restores the fill.
  waitForFrame(*shown_.window, 1000);
  const QImage pressed = shown_.window->grabWindow();
  deliverPointer(*shown_.window, PointerPhase::kUp, at);
  // 0xFF less 30 is 0xE1 (225), so red 252 comes out as 252 * 0.88 + 128 * 0.12, about 237: far
  // enough from 252 for the tolerance not to hide a missing change.
  EXPECT_TRUE(near(fill(pressed, "Primary"), over(0xE1FCAF17)))
      << fill(pressed, "Primary").name().toStdString();
  EXPECT_TRUE(near(border(pressed, "Primary"), over(0xFFFCAF17)));
  // A disabled button shows the press as well.
  const QPointF off = bounds("Disabled").center();
  deliverPointer(*shown_.window, PointerPhase::kDown, off);
  waitForFrame(*shown_.window, 1000);
  const QImage disabled = shown_.window->grabWindow();
  deliverPointer(*shown_.window, PointerPhase::kUp, off);
  // Over the grey the dark 0x17 (23) gets lighter, to about 35, when its alpha drops.
  EXPECT_TRUE(near(fill(disabled, "Disabled"), over(0xE1171717)));
}

}  // namespace
}  // namespace sdkui
