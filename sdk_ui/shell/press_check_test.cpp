// Where a press goes for a host about to tap a named control, and the times input carries.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>

#include "shell/automation.h"
#include "testing/qml_scene.h"
#include "testing/test_host.h"

namespace sdkui {
namespace {

// A scrolled column of controls under a cross that stays on top, as on a screen that scrolls its
// buttons under the close cross; a greyed control; a paragraph whose link is an item of its own;
// a control named by nothing but its text.
constexpr char kScene[] = R"(
import QtQuick
import SdkUi

Item {
    property real heldFor: -1
    width: 300; height: 400

    Flickable {
        anchors.fill: parent
        contentHeight: 1000
        Column {
            width: parent.width
            Tappable { text: "Send"; width: 300; height: 60; Rectangle { width: 300; height: 60 } }
            Tappable { text: "Greyed"; detects: false; width: 300; height: 60 }
            Text {
                width: 300; height: 40
                text: "Read the terms"
                TapHandler { }
                Item { x: 200; y: 0; width: 90; height: 40; Accessible.name: "terms" }
            }
            Tappable { width: 300; height: 60; Text { text: "Only words" } }
            Rectangle {
                width: 300; height: 60
                Accessible.name: "timed"
                TapHandler { onTapped: point => heldFor = point.timeHeld }
            }
        }
    }
    Tappable { text: "Close"; x: 240; y: 0; width: 60; height: 60; z: 1 }
}
)";

class PressCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(host_.startStatus(), SDKUI_OK);  // the application object
    ASSERT_EQ(testing::showScene(shown_, kScene, 300, 400), "");
  }
  void TearDown() override { shown_.clear(); }

  PressCheck check(const char* name, QPointF at) {
    return checkPress(*shown_.window, QString::fromUtf8(name), at);
  }

  testing::TestHost host_;
  testing::SceneWindow shown_;
};

TEST_F(PressCheckTest, APressReachesWhatLiesUnderItAndNamesWhatCoversIt) {
  using Outcome = PressCheck::Outcome;
  const struct {
    const char* name;
    QPointF at;
    Outcome outcome;
    const char* takenBy;
  } cases[] = {
      {"Send", {100, 30}, Outcome::kReaches, ""},
      // The cross lies over the button's right end.
      {"Send", {270, 30}, Outcome::kTakenBy, "Close"},
      // Nothing takes a press on a greyed control: it is not lost to another.
      {"Greyed", {150, 90}, Outcome::kReaches, ""},
      // The paragraph takes the presses of its link, the control those of its words.
      {"terms", {245, 140}, Outcome::kReaches, ""},
      {"Only words", {20, 170}, Outcome::kReaches, ""},
      // Another control is no place to press the button.
      {"Send", {150, 90 + 60 * 3}, Outcome::kTakenBy, "timed"},
      {"Send", {150, 500}, Outcome::kOutside, ""},
      {"Send", {-1, 30}, Outcome::kOutside, ""},
      {"Nothing of that name", {100, 30}, Outcome::kNotFound, ""},
  };
  for (const auto& c : cases) {
    const PressCheck found = check(c.name, c.at);
    EXPECT_EQ(found.outcome, c.outcome) << c.name << " at " << c.at.x() << ", " << c.at.y();
    EXPECT_EQ(found.takenBy.toStdString(), c.takenBy) << c.name;
  }
}

TEST_F(PressCheckTest, InputCarriesTheTimeItIsGiven) {
  const auto timed = findByAccessibleName(*shown_.window, QStringLiteral("timed"));
  ASSERT_TRUE(timed);
  // Three quarters of a second held down on the host's clock, however fast it was delivered.
  deliverPointer(*shown_.window, PointerPhase::kDown, timed->center(), 10'000);
  deliverPointer(*shown_.window, PointerPhase::kUp, timed->center(), 10'750);
  EXPECT_DOUBLE_EQ(shown_.scene->property("heldFor").toDouble(), 0.75);
}

}  // namespace
}  // namespace sdkui
