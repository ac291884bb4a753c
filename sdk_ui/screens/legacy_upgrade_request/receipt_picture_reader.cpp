#include "screens/legacy_upgrade_request/receipt_picture_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <QPromise>
#include <QThreadPool>
#include <memory>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "screens/legacy_upgrade_request/legacy_upgrade_request_layout.h"

namespace sdkui {
namespace {

// The file at `path` open for reading, when it is a regular file; null otherwise. Opening never
// waits: a named pipe with no writer, a device or a socket is refused, not opened.
std::unique_ptr<QFile> openRegularFile(const QString& path) {
  auto file = std::make_unique<QFile>();
#if defined(Q_OS_UNIX)
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
      !file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return nullptr;
  }
#else
  if (!QFileInfo(path).isFile()) return nullptr;
  file->setFileName(path);
  if (!file->open(QIODevice::ReadOnly)) return nullptr;
#endif
  return file;
}

}  // namespace

bool receiptPictureWithinBounds(QSize natural, bool scaledWhileRead) {
  if (!natural.isValid() || natural.isEmpty()) return false;
  const qint64 pixels = static_cast<qint64>(natural.width()) * natural.height();
  return pixels <= kMostPixels && (scaledWhileRead || pixels * 4 <= kMostBytesReadWhole);
}

QImage readReceiptPicture(const QString& path, double pixelRatio,
                          const std::function<bool()>& abandoned) {
  const auto gone = [&abandoned] { return abandoned && abandoned(); };
  if (path.isEmpty() || gone()) return {};
  const std::unique_ptr<QFile> file = openRegularFile(path);
  if (!file) return {};
  QImageReader reader(file.get());
  reader.setAllocationLimit(static_cast<int>(kMostBytesReadWhole / (1024 * 1024)));
  // Photos carry their orientation beside their pixels.
  reader.setAutoTransform(true);
  const QSize natural = reader.size();
  const QSize size = receiptReadSize(natural, pixelRatio);
  const bool scaledWhileRead =
      size == natural || reader.supportsOption(QImageIOHandler::ScaledSize);
  if (!receiptPictureWithinBounds(natural, scaledWhileRead) || gone()) return {};
  reader.setScaledSize(size);
  QImage picture = reader.read();
  if (picture.isNull()) return {};
  const QSizeF drawn = receiptDrawnSize(natural);
  picture.setDevicePixelRatio(static_cast<double>(size.width()) / drawn.width());
  return picture;
}

ReceiptPictureReader::ReceiptPictureReader(QObject* parent) : QObject(parent) {
  connect(&watcher_, &QFutureWatcher<QImage>::finished, this, [this] {
    reading_ = false;
    const QFuture<QImage> done = watcher_.future();
    if (done.isCanceled() || done.resultCount() == 0) return;
    picture_ = done.result();
    emit pictureChanged();
  });
}

ReceiptPictureReader::~ReceiptPictureReader() { abandon(); }

void ReceiptPictureReader::read(const QString& path, double pixelRatio) {
  clear();
  auto promise = std::make_shared<QPromise<QImage>>();
  watcher_.setFuture(promise->future());
  reading_ = true;
  promise->start();
  // On Qt's pool, which nothing of the module waits for: an abandoned read ends on its own, at
  // most the decoding of a picture within the bounds later, and reaches no one.
  QThreadPool::globalInstance()->start([promise, path, pixelRatio] {
    QImage picture =
        readReceiptPicture(path, pixelRatio, [&promise] { return promise->isCanceled(); });
    if (!promise->isCanceled()) promise->addResult(std::move(picture));
    promise->finish();
  });
}

void ReceiptPictureReader::clear() {
  abandon();
  if (picture_.isNull()) return;
  picture_ = QImage();
  emit pictureChanged();
}

void ReceiptPictureReader::abandon() {
  QFuture<QImage> underWay = watcher_.future();
  underWay.cancel();
  watcher_.setFuture(QFuture<QImage>());
  reading_ = false;
}

}  // namespace sdkui
