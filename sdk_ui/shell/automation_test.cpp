// Input and lookup for hosts without a person: pointer events that Qt Quick's tap handling takes,
// committed text with deletes, and names of controls and texts.
#include "shell/automation.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

#include "testing/qml_scene.h"
#include "testing/test_host.h"

namespace sdkui {
namespace {

// Shows a small QML scene in a real window, sends it input through the automation functions and
// reads the outcome back from the scene's own properties. The fixture builds the scene anew for
// each test, so tap counts and typed text start from zero. The tests rely on the coordinates
// written here: the scene sits at the window's origin, so an item's x and y are window coordinates
// too.
constexpr char kScene[] = R"(
import QtQuick

Item {
    property int taps: 0
    property alias typed: field.text
    width: 300; height: 300

    Rectangle {
        x: 10; y: 10; width: 100; height: 50
        Accessible.name: "tap me"
        TapHandler { onTapped: taps += 1 }
    }
    Text { x: 10; y: 100; text: "plain words" }
    Text { x: 10; y: 130; text: "hidden words"; visible: false }
    Text { x: 10; y: 160; text: "faded words"; opacity: 0 }
    // Two of one name, the first drawn over the second.
    Rectangle { x: 150; y: 100; width: 60; height: 40; z: 1; Accessible.name: "twice" }
    Rectangle { x: 180; y: 120; width: 60; height: 40; Accessible.name: "twice" }
    TextInput { id: field; objectName: "field"; x: 10; y: 200; width: 200; height: 30; focus: true }
}
)";

class AutomationTest : public ::testing::Test {
 protected:
  // The order matters: the application object comes before anything of QML, and the window has
  // drawn a frame before a test sends input or looks for items.
  void SetUp() override {
    ASSERT_EQ(host_.startStatus(), SDKUI_OK);  // the application object
    QQmlComponent component(&engine_);
    scene_ =
        testing::createScene(component, kScene, QUrl(QStringLiteral("memory:/automation.qml")));
    ASSERT_NE(scene_, nullptr) << component.errorString().toStdString();
    window_.resize(300, 300);
    scene_->setParentItem(window_.contentItem());
    window_.show();
    window_.requestActivate();
    ASSERT_TRUE(waitForFrame(window_, 3000));
  }

  int taps() const { return scene_->property("taps").toInt(); }

  // Members go in reverse order: the scene first, then the window that shows it, the engine that
  // made it and the application object last. The scene's parent item in the window is a visual
  // parent and does not own it.
  testing::TestHost host_;
  QQmlEngine engine_;
  QQuickWindow window_;
  std::unique_ptr<QQuickItem> scene_;
};

TEST_F(AutomationTest, ATapIsDownAndUpInsideAndACancelIsNoTap) {
  deliverPointer(window_, PointerPhase::kDown, {50, 30});
  deliverPointer(window_, PointerPhase::kUp, {50, 30});
  EXPECT_EQ(taps(), 1);
  // The press is the same as above, so the count staying at 1 is owed to the cancel alone.
  deliverPointer(window_, PointerPhase::kDown, {50, 30});
  deliverPointer(window_, PointerPhase::kCancel, {50, 30});
  EXPECT_EQ(taps(), 1);
  deliverPointer(window_, PointerPhase::kDown, {200, 250});  // outside the control
  deliverPointer(window_, PointerPhase::kUp, {200, 250});
  EXPECT_EQ(taps(), 1);
}

TEST_F(AutomationTest, CommittedTextGoesToTheFocusedFieldAndBackspaceDeletes) {
  QQuickItem* field = scene_->findChild<QQuickItem*>("field");
  ASSERT_NE(field, nullptr);
  field->forceActiveFocus();
  // The delete works in its place within the text: a, b, x, then x goes, then c.
  deliverText(window_, QStringLiteral("abx\bc"));
  EXPECT_EQ(scene_->property("typed").toString(), "abc");
  deliverText(window_, QStringLiteral("\b\b"));
  EXPECT_EQ(scene_->property("typed").toString(), "a");
}

TEST_F(AutomationTest, VisibleControlsAndTextsAreFoundByTheirNames) {
  const auto control = findByAccessibleName(window_, QStringLiteral("tap me"));
  ASSERT_TRUE(control);
  EXPECT_EQ(*control, QRectF(10, 10, 100, 50));
  EXPECT_TRUE(findByAccessibleName(window_, QStringLiteral("plain words")));
  EXPECT_FALSE(findByAccessibleName(window_, QStringLiteral("hidden words")));
  EXPECT_FALSE(findByAccessibleName(window_, QStringLiteral("faded words")));
  // A name is matched as a whole, so the start of "plain words" finds nothing.
  EXPECT_FALSE(findByAccessibleName(window_, QStringLiteral("plain")));
  // Of two items of one name, the one drawn over the other, by z before the order of children.
  EXPECT_EQ(findByAccessibleName(window_, QStringLiteral("twice")), QRectF(150, 100, 60, 40));
}

}  // namespace
}  // namespace sdkui
