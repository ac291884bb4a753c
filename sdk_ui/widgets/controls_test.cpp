// Taps on the shared controls, in a small scene of the module's own QML types shown in a window of
// the test's own. The scene's buttons invoke the action names of an options menu's slots, which
// the test host sends it, and the cross calls Host.dismiss, so the test host receives the taps
// over the real channel as a screen's.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>
#include <utility>

#include "shell/automation.h"
#include "widgets/display_metrics.h"
#include "testing/qml_scene.h"
#include "testing/test_host.h"

namespace sdkui {
namespace {

using testing::TestHost;

// The titles double as the accessible names that bounds() and named() look up, and the aliases are
// what flag() reads. An index passed to tapButton is one below the number in the state's key:
// tapButton(0) on "OK" runs button1action, which show() sets to "okaction".
constexpr char kScene[] = R"(
import QtQuick
import SdkUi

ScreenBackground {
    property alias okPressed: ok.pressed
    property alias offPressed: off.pressed
    property alias busyPressed: busy.pressed
    property alias morePressed: more.pressed
    property alias plainPressed: plain.pressed

    backgroundImage: "assets/images/bg.[orientation].png"
    closable: true
    mainAlignment: AlignedColumn.MainAlignment.Center

    OptionsScreenState { id: state }

    Button { id: ok; title: "OK"; primary: true; onTap: state.tapButton(0) }
    Button { id: off; title: "Off"; disabled: true; onTap: state.tapButton(1) }
    Button { id: busy; title: "Busy"; loading: true; onTap: state.tapButton(2) }
    Button { title: "Two lines"; subtitle: "second" }
    Button { title: "No subtitle"; subtitle: "" }
    Tappable { id: more; text: "More"; onTap: state.tapButton(3); Text { text: "More" } }
    Tappable { id: plain; Rectangle { objectName: "plain"; width: 40; height: 20 } }
}
)";

// Gives each test a host and a shown scene of its own. Tests press by coordinates taken from
// accessible names, then read the pressed aliases and the host's call log.
class Controls : public ::testing::Test {
 protected:
  void SetUp() override { show(390, 844); }

  // Runs from SetUp and again from tests that need another size or scene. A failed ASSERT here
  // leaves only this method, so a test that calls it goes on after the failure.
  void show(int width, int height, const char* qml = kScene) {
    ASSERT_EQ(testing::showScene(shown_, qml, width, height, /*fill=*/true), "");
    // The scene's state asks for its screen's state like any screen; that is not under test.
    host_.waitForCall("requestinitialstate");
    // Empties the log of the state request, so that tests can compare the whole list of calls with
    // what their own taps sent.
    host_.takeCalls();
    host_.sendState("OptionsScreen", {{"button1action", "okaction"},
                                      {"button2action", "offaction"},
                                      {"button3action", "busyaction"},
                                      {"button4action", "moreaction"}});
  }

  // The scene goes while host_ is still alive; the order in which the two members are declared
  // keeps to that as well.
  void TearDown() override { shown_.clear(); }

  // An unknown name records a failure without stopping the test, and the empty rectangle returned
  // then has its centre at (0, 0).
  QRectF bounds(const char* name) const {
    const auto found = findByAccessibleName(*shown_.window, QString::fromUtf8(name));
    EXPECT_TRUE(found.has_value()) << name;
    return found.value_or(QRectF());
  }

  // Waits for a frame after each event, so that what the event changed has been handled before the
  // test looks at it.
  void pointer(PointerPhase phase, QPointF at) {
    deliverPointer(*shown_.window, phase, at);
    waitForFrame(*shown_.window, 1000);
  }

  // The name must be one of the scene root's aliases: a property that does not exist reads as
  // false, which an EXPECT_FALSE would accept.
  bool flag(const char* name) const { return shown_.scene->property(name).toBool(); }

  // The item that a screen reader announces by `name`, and the role it announces.
  static const QQuickItem* named(const QQuickItem& item, const QString& name) {
    // The item is checked before its children, so a control wins over a text inside it: "More"
    // finds the Tappable, not the Text it wraps.
    if (accessibleName(item) == name) return &item;
    for (const QQuickItem* child : item.childItems()) {
      if (const QQuickItem* found = named(*child, name)) return found;
    }
    return nullptr;
  }

  // Qt keeps an item's Accessible properties in an attached object that is a plain QObject child
  // of the item. It is recognised by class name, and -1, which is no role, means that the item has
  // none.
  static int role(const QQuickItem& item) {
    for (const QObject* child : item.children()) {
      if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0) {
        return child->property("role").toInt();
      }
    }
    return -1;
  }

  // Handles events for a few frames, so that any call sent reaches the host.
  std::vector<std::string> methodsAfterAFewFrames() {
    // Needed above all where a test expects no call: a check straight after the release could pass
    // merely because the call was still on its way.
    for (int i = 0; i < 3; ++i) waitForFrame(*shown_.window, 200);
    host_.processEvents(50);
    return host_.methods();
  }

  TestHost host_;
  testing::SceneWindow shown_;
};

// The press alone must send nothing. The last check compares the full log, in which waitForCall
// leaves the call it found, so an action sent twice would fail here.
TEST_F(Controls, ATapDimsWhileDownAndSendsTheActionOnRelease) {
  const QPointF at = bounds("OK").center();
  pointer(PointerPhase::kDown, at);
  EXPECT_TRUE(flag("okPressed"));
  EXPECT_TRUE(host_.methods().empty());
  pointer(PointerPhase::kUp, at);
  EXPECT_FALSE(flag("okPressed"));
  const auto call = host_.waitForCall("okaction");
  ASSERT_TRUE(call.has_value());
  EXPECT_TRUE(call->argument.isNull());
  EXPECT_EQ(methodsAfterAFewFrames(), std::vector<std::string>{"okaction"});
}

TEST_F(Controls, AFingerHeldDownForLongStillTaps) {
  // The events are built by hand because pointer() offers no way to set their timestamps.
  const QPointF at = bounds("OK").center();
  const QPointF global = shown_.window->mapToGlobal(at);
  // Stamped two seconds apart, beyond any long-press threshold.
  QMouseEvent press(QEvent::MouseButtonPress, at, at, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  press.setTimestamp(1000000);
  QCoreApplication::sendEvent(shown_.window.get(), &press);
  // The button that caused the event is still the left one, but the set of buttons held is empty,
  // as it is after a release.
  QMouseEvent release(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  release.setTimestamp(1002000);
  QCoreApplication::sendEvent(shown_.window.get(), &release);
  EXPECT_TRUE(host_.waitForCall("okaction").has_value());
}

TEST_F(Controls, APressThatTurnsIntoAScrollCancels) {
  show(390, 200);  // shorter than the buttons, so that the column scrolls
  const QPointF at = bounds("OK").center();
  pointer(PointerPhase::kDown, at);
  ASSERT_TRUE(flag("okPressed"));
  // Each step lies 12 further up than the last, 96 in all after eight, which is where the finger
  // is then lifted.
  for (int step = 1; step <= 8; ++step) pointer(PointerPhase::kMove, at - QPointF(0, 12 * step));
  EXPECT_FALSE(flag("okPressed"));
  // Tells this cancel from the one caused by a finger leaving the button: the Flickable has taken
  // the gesture over. It has to be read before the release, which ends the drag.
  EXPECT_TRUE(shown_.scene->property("flickable").value<QObject*>()->property("dragging").toBool());
  pointer(PointerPhase::kUp, at - QPointF(0, 96));
  EXPECT_FALSE(flag("okPressed"));
  EXPECT_TRUE(methodsAfterAFewFrames().empty());
}

// A control drawn over another, as the close cross over a scrolled column.
const char* const kStackedScene = R"(
import QtQuick
import SdkUi

Item {
    OptionsScreenState { id: state }
    Flickable {
        anchors.fill: parent
        contentHeight: 2000
        Button { y: 20; width: 300; title: "Beneath"; onTap: state.tapButton(0) }
    }
    CloseX { x: 100; y: 10; onTap: Host.dismiss() }
}
)";

TEST_F(Controls, OnlyTheTopmostControlUnderTheFingerTaps) {
  show(390, 400, kStackedScene);
  const QRectF cross = bounds("Close");
  // Without an overlap the test would prove nothing. The cross starts at (100, 10) and is 44 wide
  // and high, so its centre (122, 32) also lies on the button, which starts at y 20 and is 300
  // wide.
  ASSERT_TRUE(cross.intersects(bounds("Beneath")));
  pointer(PointerPhase::kDown, cross.center());
  pointer(PointerPhase::kUp, cross.center());
  // The button beneath would have sent "okaction", so a list holding just "dismiss" shows that the
  // tap did not reach it.
  EXPECT_EQ(methodsAfterAFewFrames(), std::vector<std::string>{"dismiss"});
}

TEST_F(Controls, AFingerThatLeavesTheControlCancels) {
  const QRectF ok = bounds("OK");
  const QPointF at = ok.center();
  pointer(PointerPhase::kDown, at);
  ASSERT_TRUE(flag("okPressed"));
  // The button starts at x 24, so this point is at x 14, outside it but still in the window. The
  // height stays the same, so that no vertical scroll can be what cancels.
  pointer(PointerPhase::kMove, QPointF(ok.left() - 10, at.y()));
  EXPECT_FALSE(flag("okPressed"));
  // Coming back does not revive the press: the release over the button sends nothing.
  pointer(PointerPhase::kMove, at);
  pointer(PointerPhase::kUp, at);
  EXPECT_TRUE(methodsAfterAFewFrames().empty());
}

// The scene gives this button a tap handler and the state gives it "offaction", so the empty log
// shows that the button itself held the tap back.
TEST_F(Controls, ADisabledButtonShowsThePressButDoesNotAct) {
  const QPointF at = bounds("Off").center();
  pointer(PointerPhase::kDown, at);
  EXPECT_TRUE(flag("offPressed"));
  pointer(PointerPhase::kUp, at);
  EXPECT_FALSE(flag("offPressed"));
  EXPECT_TRUE(methodsAfterAFewFrames().empty());
}

// Differs from the disabled button in that even the press goes unseen, though "busyaction" stands
// ready for it.
TEST_F(Controls, ALoadingButtonHasNoPressAndNoTap) {
  const QPointF at = bounds("Busy").center();
  pointer(PointerPhase::kDown, at);
  EXPECT_FALSE(flag("busyPressed"));
  pointer(PointerPhase::kUp, at);
  EXPECT_TRUE(methodsAfterAFewFrames().empty());
}

// The cross is 24 + 2 x 10 = 44 wide and high. With a side margin of 24 its left edge is at 390 -
// 24 - 44 = 322, and its top is at 15.
TEST_F(Controls, TheCrossOfAClosableBackgroundSendsDismiss) {
  const QRectF cross = bounds("Close");
  // 24 x 24 picture with a margin of 10, inside the minimum margins at the top right.
  EXPECT_EQ(cross, QRectF(390 - 24 - 44, 15, 44, 44));
  pointer(PointerPhase::kDown, cross.center());
  pointer(PointerPhase::kUp, cross.center());
  ASSERT_TRUE(host_.waitForCall("dismiss").has_value());
  EXPECT_TRUE(host_.calls().front().argument.isNull());
}

TEST_F(Controls, TheCrossIsDrawnFromThePictureForTheDisplaysRatio) {
  const QQuickItem* cross = named(*shown_.window->contentItem(), QStringLiteral("Close"));
  ASSERT_NE(cross, nullptr);
  const auto* picture = cross->findChild<QQuickItem*>(QString(), Qt::FindChildrenRecursively);
  // The first child found is only a starting value; the loop replaces it with an image if there is
  // one, and the ASSERT that follows fails if none turned up. The type is matched by name.
  for (const auto* item : cross->findChildren<QQuickItem*>()) {
    if (item->inherits("QQuickImage")) picture = item;
  }
  ASSERT_TRUE(picture != nullptr && picture->inherits("QQuickImage"));
  for (const auto& [ratio, file] : {std::pair{1.0, "close.png"}, std::pair{2.0, "close@2x.png"},
                                    std::pair{3.0, "close@3x.png"}}) {
    DisplayMetrics metrics;
    metrics.pixelRatio = ratio;
    // Set on the instance that belongs to the scene's engine, since that is the one its bindings
    // read.
    Display::of(*shown_.engine)->setMetrics(metrics);
    waitForFrame(*shown_.window, 1000);
    EXPECT_TRUE(picture->property("source").toUrl().path().endsWith(QString("/") + file)) << file;
    // The sharper picture keeps the cross's logical size.
    EXPECT_EQ(picture->implicitWidth(), 24) << file;
    EXPECT_EQ(bounds("Close").size(), QSizeF(44, 44)) << file;
  }
}

// The column leaves 24 on each side, so a button is 390 - 48 = 342 wide. A subtitle does not
// change the height.
TEST_F(Controls, ButtonsAreSixtyHighAndFillTheColumn) {
  for (const char* name : {"OK", "Off", "Busy", "Two lines", "No subtitle"}) {
    const QRectF button = bounds(name);
    EXPECT_EQ(button.height(), 60) << name;
    EXPECT_EQ(button.left(), 24) << name;
    EXPECT_EQ(button.width(), 390 - 48) << name;
  }
  // The subtitle shows as a text of its own only when it is not empty.
  EXPECT_TRUE(findByAccessibleName(*shown_.window, QStringLiteral("second")).has_value());
}

TEST_F(Controls, ButtonsAndTappablesAreAnnouncedAsButtonsByTheirText) {
  for (const char* name : {"OK", "Off", "Busy", "More", "Close"}) {
    const QQuickItem* item = named(*shown_.scene, QString::fromUtf8(name));
    ASSERT_NE(item, nullptr) << name;
    EXPECT_EQ(role(*item), QAccessible::Button) << name;
  }
}

TEST_F(Controls, ATappableDimsWhilePressedAndRunsItsTapIfItHasOne) {
  const QPointF more = bounds("More").center();
  pointer(PointerPhase::kDown, more);
  EXPECT_TRUE(flag("morePressed"));
  pointer(PointerPhase::kUp, more);
  EXPECT_FALSE(flag("morePressed"));
  ASSERT_TRUE(host_.waitForCall("moreaction").has_value());
  // Drops "moreaction", so that the empty log at the end speaks for the plain box alone.
  host_.takeCalls();

  // Without a tap of its own it still dims, and a tap does nothing.
  const QQuickItem* box = shown_.scene->findChild<QQuickItem*>(QStringLiteral("plain"));
  ASSERT_NE(box, nullptr);
  // The middle of the 40 x 20 box, in scene coordinates.
  const QPointF plain = box->mapToScene(QPointF(20, 10));
  pointer(PointerPhase::kDown, plain);
  EXPECT_TRUE(flag("plainPressed"));
  // The dimming is on the item that holds the box, not on the box, whose own opacity would not
  // show it.
  EXPECT_DOUBLE_EQ(box->parentItem()->opacity(), 0.8);
  pointer(PointerPhase::kUp, plain);
  EXPECT_FALSE(flag("plainPressed"));
  EXPECT_DOUBLE_EQ(box->parentItem()->opacity(), 1.0);
  EXPECT_TRUE(methodsAfterAFewFrames().empty());
}

TEST_F(Controls, ScrollingDarkensTheCornerOverTheFirst200Pixels) {
  show(390, 200);  // shorter than the buttons, so that the column scrolls
  QObject* flickable = shown_.scene->property("flickable").value<QObject*>();
  ASSERT_NE(flickable, nullptr);
  EXPECT_EQ(shown_.scene->property("shade").toInt(), 0);
  // Close to the bottom edge, so that ten steps of 12 upwards end at y 70, still inside the
  // window.
  const QPointF from(195, 190);
  pointer(PointerPhase::kDown, from);
  for (int step = 1; step <= 10; ++step) pointer(PointerPhase::kMove, from - QPointF(0, 12 * step));
  const double offset = flickable->property("contentY").toDouble();
  // Keeps the offset where the shade is neither at its start nor at its end: 50 gives 50 / 200 *
  // 128 = 32, and 200 would give the full 128.
  ASSERT_GT(offset, 50);
  ASSERT_LT(offset, 200);
  EXPECT_EQ(shown_.scene->property("shade").toInt(), static_cast<int>(offset / 200 * 128));
  pointer(PointerPhase::kUp, from - QPointF(0, 120));
  // The scroll that started on a button sent nothing.
  EXPECT_TRUE(methodsAfterAFewFrames().empty());
}

// Makes the same 120 upward drag as the scrolling test, but in the 844 high window from SetUp.
// Dragging is read before the release, which would reset it in any case.
TEST_F(Controls, ContentThatFitsTheScreenDoesNotScroll) {
  QObject* flickable = shown_.scene->property("flickable").value<QObject*>();
  const QPointF from(195, 800);
  pointer(PointerPhase::kDown, from);
  for (int step = 1; step <= 10; ++step) pointer(PointerPhase::kMove, from - QPointF(0, 12 * step));
  EXPECT_FALSE(flickable->property("dragging").toBool());
  EXPECT_EQ(flickable->property("contentY").toDouble(), 0);
  pointer(PointerPhase::kUp, from - QPointF(0, 120));
}

TEST_F(Controls, TurningTheDisplayPicksThePictureOfTheOtherOrientation) {
  EXPECT_TRUE(shown_.scene->property("pictureSource").toUrl().path().endsWith("bg.vertical.png"));
  // The window and the scene are sized separately. No frame is awaited, so the picture's address
  // has to follow the scene's size at once: 390 x 844 picks vertical, 844 x 390 horizontal.
  shown_.window->resize(844, 390);
  shown_.scene->setSize(QSizeF(844, 390));
  EXPECT_TRUE(shown_.scene->property("pictureSource").toUrl().path().endsWith("bg.horizontal.png"));
}

// Stands outside the fixture because the host needs other display options, so it builds its
// engine, scene and window itself. The host's route comes first, since the buttons take their
// compact size from the flag it sets.
TEST(ControlsOnATinyDisplay, ButtonsAreFiftyHighWithTheSmallerMargins) {
  testing::TestHost::Options options;
  options.display.width = 320;
  options.display.height = 568;
  TestHost host(options);
  // A route build sets the tiny flag that the buttons read.
  ASSERT_EQ(host.push("/loading"), SDKUI_OK);
  ASSERT_TRUE(host.waitFrame());

  const auto engine = testing::moduleEngine();
  QQmlComponent component(engine.get());
  const auto scene = testing::createScene(component, kScene);
  ASSERT_NE(scene, nullptr) << component.errorString().toStdString();
  QQuickWindow window;
  window.resize(320, 568);
  scene->setSize(QSizeF(320, 568));
  // An item created from a component is drawn only once it has a visual parent in a window.
  scene->setParentItem(window.contentItem());
  window.show();
  ASSERT_TRUE(waitForFrame(window, 3000));

  const auto ok = findByAccessibleName(window, QStringLiteral("OK"));
  ASSERT_TRUE(ok.has_value());
  EXPECT_EQ(ok->height(), 50);
  // The side margin is 5 here, which leaves the button 320 - 10 = 310 wide and puts the cross at x
  // 320 - 5 - 44 = 271.
  EXPECT_EQ(ok->left(), 5);
  EXPECT_EQ(ok->width(), 320 - 10);
  const auto cross = findByAccessibleName(window, QStringLiteral("Close"));
  ASSERT_TRUE(cross.has_value());
  EXPECT_EQ(cross->topLeft(), QPointF(320 - 5 - 44, 5));
}

}  // namespace
}  // namespace sdkui
