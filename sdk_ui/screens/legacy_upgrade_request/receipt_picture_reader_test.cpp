// Reading the receipt picture: at the size it is drawn at, away from the UI thread, the latest
// read alone, and nothing for a file that holds no picture or would take too much to read.
#include "screens/legacy_upgrade_request/receipt_picture_reader.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include "testing/test_host.h"

namespace sdkui {
namespace {

// Image plugins need the application object, which a running module makes.
class ReceiptPictureReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

  QString write(const QString& name, const QImage& picture, const char* format) {
    const QString path = folder_.filePath(name);
    EXPECT_TRUE(picture.save(path, format)) << name.toStdString();
    return path;
  }

  QString writeBytes(const QString& name, const QByteArray& bytes) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  // A grey photo of `width` by `height`, cheap to make even when large.
  static QImage photo(int width, int height) {
    QImage picture(width, height, QImage::Format_Grayscale8);
    picture.fill(128);
    return picture;
  }

  testing::TestHost host_;
  QTemporaryDir folder_;
};

TEST_F(ReceiptPictureReaderTest, ALargePhotoIsReadAtTheSizeItIsDrawnAt) {
  const QString path = write(QStringLiteral("photo.jpg"), photo(8000, 6000), "JPEG");
  // JPEG is scaled while it is read, so the whole photo is never held in memory.
  EXPECT_TRUE(QImageReader(path).supportsOption(QImageIOHandler::ScaledSize));
  for (double ratio : {1.0, 2.0, 3.0}) {
    const QImage picture = readReceiptPicture(path, ratio);
    ASSERT_FALSE(picture.isNull()) << ratio;
    EXPECT_EQ(picture.size(), QSize(static_cast<int>(200 * ratio), static_cast<int>(150 * ratio)));
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(200, 150));
  }
  // A small one keeps its own size.
  const QImage small =
      readReceiptPicture(write(QStringLiteral("small.png"), photo(60, 90), "PNG"), 3);
  EXPECT_EQ(small.size(), QSize(60, 90));
  EXPECT_EQ(small.deviceIndependentSize(), QSizeF(60, 90));
}

TEST_F(ReceiptPictureReaderTest, FilesWithoutAReadablePictureGiveNone) {
  QByteArray truncated;
  {
    const QString whole = write(QStringLiteral("whole.jpg"), photo(400, 300), "JPEG");
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    truncated = file.read(40);
  }
  const QString paths[] = {
      writeBytes(QStringLiteral("truncated.jpg"), truncated),
      writeBytes(QStringLiteral("text.png"), "not a picture at all"),
      writeBytes(QStringLiteral("empty.png"), {}),
      folder_.filePath(QStringLiteral("missing.png")),
      folder_.path(),  // a folder
      // A format that is read whole before it is scaled, too large to read whole.
      write(QStringLiteral("huge.png"), photo(8000, 6000), "PNG"),
      QString(),
  };
  for (const QString& path : paths) {
    EXPECT_TRUE(readReceiptPicture(path, 2).isNull()) << path.toStdString();
  }
}

TEST_F(ReceiptPictureReaderTest, TheReaderDeliversOnlyItsLatestReadOnTheUiThread) {
  const QString wide = write(QStringLiteral("wide.png"), photo(400, 100), "PNG");
  const QString tall = write(QStringLiteral("tall.png"), photo(100, 400), "PNG");
  ReceiptPictureReader reader;
  std::vector<QSize> delivered;
  QEventLoop loop;
  QObject::connect(&reader, &ReceiptPictureReader::pictureChanged, &loop, [&] {
    EXPECT_EQ(QThread::currentThread(), loop.thread());
    delivered.push_back(reader.picture().size());
    if (!reader.picture().isNull()) loop.quit();
  });
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  reader.read(wide, 1);
  reader.read(tall, 1);
  // Nothing is read while the caller waits.
  EXPECT_TRUE(reader.picture().isNull());
  loop.exec();
  EXPECT_EQ(delivered, std::vector<QSize>{QSize(50, 200)});

  reader.clear();
  EXPECT_TRUE(reader.picture().isNull());
}

}  // namespace
}  // namespace sdkui
