// The spinner turns while it is visible and stands still while it is hidden; a picture holds it at
// rest, at its start, and lets it turn on afterwards.
#include <gtest/gtest.h>

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <vector>

#include "shell/automation.h"
#include "testing/qml_scene.h"
#include "testing/test_host.h"
#include "widgets/spinner_ring.h"

namespace sdkui {
namespace {

constexpr char kScene[] = R"(
import QtQuick
import SdkUi

Item {
    width: 60
    height: 60
    ActivitySpinner { radius: 20 }
    ActivitySpinner { radius: 10; x: 40 }
}
)";

class ActivitySpinnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(testing::showScene(shown_, kScene, 60, 60), "");
    for (QQuickItem* spinner : shown_.scene->childItems()) {
      ASSERT_EQ(spinner->childItems().size(), 1);
      rings_.push_back(spinner->childItems().front());
    }
    ASSERT_EQ(rings_.size(), 2u);
  }

  // The first ring's rotation after `ms` of frames and events.
  double rotationAfter(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
      waitForFrame(*shown_.window, 50);
      QCoreApplication::processEvents();
    }
    return rings_.front()->rotation();
  }

  const testing::TestHost host_;  // the application object
  testing::SceneWindow shown_;
  std::vector<QQuickItem*> rings_;
};

TEST_F(ActivitySpinnerTest, TurnsWhileVisibleAndStandsStillWhileHidden) {
  const double first = rotationAfter(100);
  const double later = rotationAfter(200);
  EXPECT_NE(first, later);
  EXPECT_GE(later, 0);
  EXPECT_LE(later, 360);

  shown_.scene->childItems().front()->setVisible(false);
  const double hidden = rotationAfter(50);
  EXPECT_EQ(rotationAfter(200), hidden);
}

TEST_F(ActivitySpinnerTest, APictureHoldsEverySpinnerAtItsStartAndLetsGoAfterwards) {
  rotationAfter(150);
  {
    const SpinnersAtRest atRest(*shown_.window->contentItem());
    EXPECT_EQ(rotationAfter(200), 0);
    EXPECT_EQ(rings_.back()->rotation(), 0);
  }
  const double first = rotationAfter(100);
  EXPECT_NE(rotationAfter(200), first);
}

TEST_F(ActivitySpinnerTest, TurnsWithoutKeepingTheAnimationTimerGoing) {
  // The routes' fades run on the UI thread's animation timer: a ring that kept it ticking made a
  // push over it show its screen a drawing later.
  QAnimationDriver watched;
  watched.install();
  QQuickItem* spinner = shown_.scene->childItems().front();
  spinner->setVisible(false);
  spinner->setVisible(true);
  const double first = rotationAfter(100);
  EXPECT_NE(rotationAfter(200), first);
  EXPECT_FALSE(watched.isRunning());
  watched.uninstall();
}

}  // namespace
}  // namespace sdkui
