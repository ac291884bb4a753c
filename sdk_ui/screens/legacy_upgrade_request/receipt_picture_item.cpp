/*
 * Paints the image held by a picture reader and repaints when the reader announces another; no
 * copy is kept here, so size and painting both ask the reader afresh.
 */
#include "screens/legacy_upgrade_request/receipt_picture_item.h"

#include <QPainter>

namespace sdkui {

ReceiptPictureItem::ReceiptPictureItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
}

void ReceiptPictureItem::setSource(ReceiptPictureReader* source) {
  if (source == source_) return;
  // Without this, the former reader would go on repainting the item.
  disconnect(sourcePicture_);
  source_ = source;
  if (source_ != nullptr) {
    sourcePicture_ = connect(source_, &ReceiptPictureReader::pictureChanged, this, [this] {
      emit pictureChanged();
      update();
    });
  }
  emit sourceChanged();
  emit pictureChanged();
  update();
}

QImage ReceiptPictureItem::picture() const {
  return source_ != nullptr ? source_->picture() : QImage();
}

QSizeF ReceiptPictureItem::drawnSize() const {
  const QImage shown = picture();
  if (shown.isNull()) return {0, 0};
  return shown.deviceIndependentSize();
}

void ReceiptPictureItem::paint(QPainter* painter) {
  const QImage shown = picture();
  if (shown.isNull()) return;
  const QSizeF size = shown.deviceIndependentSize();
  // A picture 200 wide in an item 300 wide starts at x = 50; a wider one starts below zero.
  const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                      size.height());
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawImage(target, shown);
}

}  // namespace sdkui
