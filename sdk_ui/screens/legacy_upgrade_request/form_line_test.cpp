// The form's two building blocks in a window of the test's own: where a FormLine puts its
// heading, mark, description, control and error, and what a PolicyLine's taps do.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

#include "shell/automation.h"
#include "testing/qml_scene.h"
#include "testing/test_host.h"

namespace sdkui {
namespace {

constexpr char kScene[] = R"(
import QtQuick
import SdkUi

Column {
    width: 300
    property int toggles: 0
    property int links: 0

    FormLine {
        width: 300
        label: "Plain"
        Rectangle { width: 300; height: 40; Accessible.name: "plain control" }
    }
    FormLine {
        width: 300
        label: "Marked"
        requiredMark: "MUST"
        errorText: "Wrong here"
        description: Rectangle { width: 300; height: 33; Accessible.name: "the description" }
        Rectangle { width: 300; height: 40; Accessible.name: "marked control" }
    }
    PolicyLine {
        width: 300
        policyText: "I accept the [terms]."
        errorText: "Tick it"
        ticked: false
        onToggle: parent.toggles += 1
        onLink: parent.links += 1
    }
}
)";

class FormLineScene : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(testing::showScene(shown_, kScene, 300, 600), ""); }

  QRectF bounds(const char* name) {
    const auto found = findByAccessibleName(*shown_.window, QString::fromUtf8(name));
    EXPECT_TRUE(found.has_value()) << name;
    return found.value_or(QRectF());
  }

  void tap(QPointF at) {
    deliverPointer(*shown_.window, PointerPhase::kDown, at);
    deliverPointer(*shown_.window, PointerPhase::kUp, at);
  }

  testing::TestHost host_;
  testing::SceneWindow shown_;
};

TEST_F(FormLineScene, TheGapsAreThereOnlyForWhatIsShown) {
  // 30 above, the heading row as high as a T.miniHeading line (21), 5, the control.
  const QRectF plain = bounds("plain control");
  EXPECT_NEAR(plain.y(), 30 + 21 + 5, 0.5);
  // The label follows the 16-wide bar after 8; without a mark nothing follows it.
  EXPECT_NEAR(bounds("Plain").x(), 16 + 8, 0.5);

  const double second = plain.bottom();
  const QRectF label = bounds("Marked");
  const QRectF mark = bounds("MUST");
  EXPECT_NEAR(mark.x(), label.right() + 8, 0.5);
  EXPECT_NEAR(bounds("the description").y(), second + 30 + 21 + 5, 0.5);
  const QRectF control = bounds("marked control");
  EXPECT_NEAR(control.y(), second + 30 + 21 + 5 + 33 + 15, 0.5);
  EXPECT_NEAR(bounds("Wrong here").y(), control.bottom() + 5, 0.5);
}

TEST_F(FormLineScene, ThePolicyLineReportsTapsAndNeverTicksItself) {
  // The box is known by the text as shown, without brackets.
  const QRectF box = bounds("I accept the terms.");
  EXPECT_NEAR(box.width(), 22, 0.5);
  tap(box.center());
  EXPECT_EQ(shown_.scene->property("toggles").toInt(), 1);
  tap(bounds("terms").center());
  EXPECT_EQ(shown_.scene->property("links").toInt(), 1);
  EXPECT_EQ(shown_.scene->property("toggles").toInt(), 1);
  // The tick is drawn from `ticked` alone, which the taps left false.
  waitForFrame(*shown_.window, 1000);
  EXPECT_FALSE(findByAccessibleName(*shown_.window, QStringLiteral("\u2713")).has_value());
  // The error goes under the text, 10 right of the box.
  EXPECT_NEAR(bounds("Tick it").x(), box.right() + 10, 0.5);
}

}  // namespace
}  // namespace sdkui
