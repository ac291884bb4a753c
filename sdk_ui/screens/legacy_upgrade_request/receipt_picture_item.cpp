#include "screens/legacy_upgrade_request/receipt_picture_item.h"

#include <QPainter>

namespace sdkui {

ReceiptPictureItem::ReceiptPictureItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
}

void ReceiptPictureItem::setPicture(const QImage& picture) {
  if (picture.cacheKey() == picture_.cacheKey()) return;
  picture_ = picture;
  emit pictureChanged();
  update();
}

QSizeF ReceiptPictureItem::drawnSize() const {
  if (picture_.isNull()) return {};
  return picture_.deviceIndependentSize();
}

void ReceiptPictureItem::paint(QPainter* painter) {
  if (picture_.isNull()) return;
  const QSizeF size = drawnSize();
  const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                      size.height());
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawImage(target, picture_);
}

}  // namespace sdkui
