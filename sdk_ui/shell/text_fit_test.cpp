// Which texts of a frame do not show whole.
#include "shell/text_fit.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>

#include "testing/qml_scene.h"
#include "testing/test_host.h"

namespace sdkui {
namespace {

// Each text is one case in a window of 300 by 400. The one at y 390 has 10 pixels left for its
// line, and the one at x -20 loses its start. A Flickable lifts the limits for what it holds, but
// the clipping box inside it sets a new one of 50 by 20, so its text counts as cut.
constexpr char kScene[] = R"(
import QtQuick

Item {
    width: 300; height: 400

    Text { y: 0; width: 300; text: "fits in its line" }
    Text { y: 20; width: 60; elide: Text.ElideRight; text: "ends in an ellipsis" }
    Text {
        y: 40; width: 60; wrapMode: Text.Wrap; maximumLineCount: 1
        text: "loses its second line"
    }
    Rectangle {
        y: 60; width: 50; height: 20; clip: true
        Text { text: "runs out of its box" }
    }
    Text { y: 390; text: "runs below the window" }
    Text { x: -20; y: 100; text: "starts left of the window" }
    Text { y: 120; text: "hidden and too long for anything"; visible: false; width: 10; elide: Text.ElideRight }
    Flickable {
        y: 150; width: 300; height: 100; contentHeight: 400; clip: true
        Text { y: 80; text: "scrolls below the fold" }
        Rectangle {
            y: 10; width: 50; height: 20; clip: true
            Text { text: "cut inside the scrolled box" }
        }
    }
}
)";

TEST(TextFitTest, ElidedAndCutTextsAreNamedAndScrolledOnesAreNot) {
  testing::TestHost host;  // the application object
  ASSERT_EQ(host.startStatus(), SDKUI_OK);
  testing::SceneWindow shown;
  ASSERT_EQ(testing::showScene(shown, kScene, 300, 400), "");
  // The order is that of the walk through the items: a parent before its children, siblings as
  // declared. The text that fits, the hidden one and the one below the fold must be absent.
  EXPECT_EQ(describeUnfitTexts(unfitTexts(*shown.window)).toStdString(),
            "elided \"ends in an ellipsis\"\n"
            "elided \"loses its second line\"\n"
            "cut \"runs out of its box\"\n"
            "cut \"runs below the window\"\n"
            "cut \"starts left of the window\"\n"
            "cut \"cut inside the scrolled box\"\n");
  shown.clear();
}

}  // namespace
}  // namespace sdkui
