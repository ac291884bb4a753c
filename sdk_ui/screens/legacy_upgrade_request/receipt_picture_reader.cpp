#include "screens/legacy_upgrade_request/receipt_picture_reader.h"

#include <QImageIOHandler>
#include <QImageReader>
#include <QPromise>
#include <memory>

#include "screens/legacy_upgrade_request/legacy_upgrade_request_layout.h"

namespace sdkui {

QImage readReceiptPicture(const QString& path, double pixelRatio) {
  if (path.isEmpty()) return {};
  QImageReader reader(path);
  // Photos carry their orientation beside their pixels.
  reader.setAutoTransform(true);
  const QSize natural = reader.size();
  if (!natural.isValid() || natural.isEmpty()) return {};
  const QSize size = receiptReadSize(natural, pixelRatio);
  if (size != natural && !reader.supportsOption(QImageIOHandler::ScaledSize) &&
      static_cast<qint64>(natural.width()) * natural.height() * 4 > kMostBytesReadWhole) {
    return {};
  }
  reader.setScaledSize(size);
  QImage picture = reader.read();
  if (picture.isNull()) return {};
  const QSizeF drawn = receiptDrawnSize(natural);
  picture.setDevicePixelRatio(static_cast<double>(size.width()) / drawn.width());
  return picture;
}

ReceiptPictureReader::ReceiptPictureReader(QObject* parent) : QObject(parent) {
  pool_.setMaxThreadCount(1);
  connect(&watcher_, &QFutureWatcher<QImage>::finished, this, [this] {
    reading_ = false;
    const QFuture<QImage> done = watcher_.future();
    if (done.isCanceled() || done.resultCount() == 0) return;
    picture_ = done.result();
    emit pictureChanged();
  });
}

ReceiptPictureReader::~ReceiptPictureReader() {
  cancel();
  pool_.waitForDone();
}

void ReceiptPictureReader::read(const QString& path, double pixelRatio) {
  clear();
  auto promise = std::make_shared<QPromise<QImage>>();
  watcher_.setFuture(promise->future());
  reading_ = true;
  promise->start();
  pool_.start([promise, path, pixelRatio] {
    promise->addResult(readReceiptPicture(path, pixelRatio));
    promise->finish();
  });
}

void ReceiptPictureReader::clear() {
  cancel();
  if (picture_.isNull()) return;
  picture_ = QImage();
  emit pictureChanged();
}

void ReceiptPictureReader::cancel() {
  // Reads that have not started go with their promises, which cancels their futures; the watcher
  // lets go of the one under way.
  pool_.clear();
  watcher_.setFuture(QFuture<QImage>());
  reading_ = false;
}

}  // namespace sdkui
