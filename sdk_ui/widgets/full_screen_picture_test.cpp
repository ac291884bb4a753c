// A full-screen picture decoded off the UI thread, shown in a window of the test's own: the frame
// never waits for it, and a new picture never leaves a frame without one.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include "shell/automation.h"
#include "testing/qml_scene.h"
#include "testing/test_host.h"

namespace sdkui {
namespace {

constexpr char kScene[] = R"(
import QtQuick
import SdkUi

FullScreenPicture {}
)";

class FullScreenPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // Pictures of the test's own, so that no earlier test can have decoded them already.
    first_ = writePicture("first.png", Qt::red);
    second_ = writePicture("second.png", Qt::blue);
    ASSERT_EQ(testing::showScene(shown_, kScene, 200, 400, /*fill=*/true), "");
  }

  QUrl writePicture(const char* name, QColor colour) {
    QImage picture(1200, 2400, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = folder_.filePath(QString::fromUtf8(name));
    EXPECT_TRUE(picture.save(path));
    return QUrl::fromLocalFile(path);
  }

  void setSource(const QUrl& url) { shown_.scene->setProperty("source", url); }
  QUrl shownSource() const { return shown_.scene->property("shownSource").toUrl(); }
  QColor middle() const { return shown_.window->grabWindow().pixelColor(100, 200); }

  testing::TestHost host_;  // the application object
  QTemporaryDir folder_;
  QUrl first_;
  QUrl second_;
  testing::SceneWindow shown_;
};

TEST_F(FullScreenPictureTest, APictureAppearsOnceDecodedAndTheFrameDoesNotWaitForIt) {
  setSource(first_);
  // Decoding goes on elsewhere: until its result comes back, nothing is shown.
  EXPECT_TRUE(picturesLoading(*shown_.window));
  EXPECT_TRUE(shownSource().isEmpty());
  ASSERT_TRUE(waitForPictures(*shown_.window, 5000));
  EXPECT_EQ(shownSource(), first_);
  EXPECT_EQ(middle(), QColor(Qt::red));
}

TEST_F(FullScreenPictureTest, EveryFrameShowsTheOldPictureUntilTheNewOneIsIn) {
  setSource(first_);
  ASSERT_TRUE(waitForPictures(*shown_.window, 5000));
  setSource(second_);
  EXPECT_EQ(shownSource(), first_);
  int frames = 0;
  while (picturesLoading(*shown_.window) && frames < 500) {
    const QColor colour = middle();
    EXPECT_TRUE(colour == QColor(Qt::red) || colour == QColor(Qt::blue))
        << colour.name().toStdString();
    ++frames;
  }
  ASSERT_TRUE(waitForPictures(*shown_.window, 5000));
  EXPECT_EQ(shownSource(), second_);
  EXPECT_EQ(middle(), QColor(Qt::blue));
}

TEST_F(FullScreenPictureTest, APictureThatCannotBeReadLeavesThePlaceEmpty) {
  setSource(first_);
  ASSERT_TRUE(waitForPictures(*shown_.window, 5000));
  setSource(QUrl::fromLocalFile(folder_.filePath(QStringLiteral("missing.png"))));
  ASSERT_TRUE(waitForPictures(*shown_.window, 5000));
  EXPECT_TRUE(shownSource().isEmpty());
  setSource(first_);
  ASSERT_TRUE(waitForPictures(*shown_.window, 5000));
  EXPECT_EQ(shownSource(), first_);
  setSource(QUrl());
  EXPECT_TRUE(shownSource().isEmpty());
}

}  // namespace
}  // namespace sdkui
