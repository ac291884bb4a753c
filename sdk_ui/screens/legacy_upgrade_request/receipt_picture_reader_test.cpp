// Reading the receipt picture: at the size it is drawn at, away from the UI thread, the latest
// read alone, and nothing for a file that holds no picture or would take too much to read.
#include "screens/legacy_upgrade_request/receipt_picture_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <thread>

#include "testing/hostile_pictures.h"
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

  // A named pipe that no one writes to: opening it for reading would wait for ever.
  QString fifo(const QString& name) {
    const QString path = folder_.filePath(name);
    EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0) << name.toStdString();
    return path;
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
  QByteArray smallJpeg;
  {
    const QString whole = write(QStringLiteral("whole.jpg"), photo(400, 300), "JPEG");
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    truncated = file.read(40);
    file.seek(0);
    smallJpeg = file.readAll();
  }
  const QString paths[] = {
      writeBytes(QStringLiteral("truncated.jpg"), truncated),
      writeBytes(QStringLiteral("text.png"), "not a picture at all"),
      writeBytes(QStringLiteral("empty.png"), {}),
      folder_.filePath(QStringLiteral("missing.png")),
      folder_.path(),  // a folder
      // A format that is read whole before it is scaled, too large to read whole.
      write(QStringLiteral("huge.bmp"), photo(8000, 6000), "BMP"),
      // More pixels than any photo: decoding it would take seconds and say nothing, or, for the
      // JPEG that only says so, take a hundred megabytes.
      writeBytes(QStringLiteral("bomb.png"), testing::blackPng(15000, 15000)),
      writeBytes(QStringLiteral("claims.jpg"), testing::jpegClaiming(smallJpeg, 45000, 45000)),
      // Files that are no regular files: a device that never ends, a pipe that never opens.
      QStringLiteral("/dev/zero"),
      fifo(QStringLiteral("pipe.png")),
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

TEST_F(ReceiptPictureReaderTest, APictureWithinTheBoundIsReadAndAnAbandonedReadGivesNone) {
  const QString path = writeBytes(QStringLiteral("blank.png"), testing::blackPng(4000, 3000));
  const QImage picture = readReceiptPicture(path, 2, [] { return false; });
  EXPECT_EQ(picture.size(), QSize(400, 300));
  EXPECT_TRUE(readReceiptPicture(path, 2, [] { return true; }).isNull());
  EXPECT_TRUE(receiptPictureWithinBounds(QSize(16320, 12240), true));  // the largest phone photos
  EXPECT_FALSE(receiptPictureWithinBounds(QSize(45000, 45000), true));
  EXPECT_FALSE(receiptPictureWithinBounds(QSize(30000, 30000), true));
  EXPECT_TRUE(receiptPictureWithinBounds(QSize(4000, 4000), false));
  EXPECT_FALSE(receiptPictureWithinBounds(QSize(8000, 6000), false));
}

TEST_F(ReceiptPictureReaderTest, NoReadIsWaitedForAndAPipeHoldsUpNoLaterPicture) {
  const QString pipe = fifo(QStringLiteral("pipe.png"));
  const QString small = write(QStringLiteral("small.png"), photo(60, 90), "PNG");
  // Should a read wait on the pipe, this writer lets it go after a while, and says that it had
  // to: the test then fails instead of hanging.
  std::atomic<bool> done = false;
  std::atomic<bool> unblocked = false;
  std::thread writer([&] {
    for (int i = 0; i < 100 && !done; ++i) QThread::msleep(50);
    if (done) return;
    unblocked = true;
    QFile(pipe).open(QIODevice::WriteOnly);
  });
  {
    ReceiptPictureReader reader;
    reader.read(pipe, 1);
    reader.read(small, 1);
    QEventLoop loop;
    QObject::connect(&reader, &ReceiptPictureReader::pictureChanged, &loop, &QEventLoop::quit);
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(reader.picture().size(), QSize(60, 90));
    // A pipe again, and the reader goes (as when the route is popped) while that read is on.
    reader.read(pipe, 1);
  }
  done = true;
  writer.join();
  EXPECT_FALSE(unblocked);
}

}  // namespace
}  // namespace sdkui
