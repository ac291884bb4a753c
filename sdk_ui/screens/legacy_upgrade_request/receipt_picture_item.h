// Draws the receipt picture, as read at its drawn size, centred in the item. No picture draws
// nothing.
#ifndef SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_RECEIPT_PICTURE_ITEM_H
#define SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_RECEIPT_PICTURE_ITEM_H

#include <QtQml/qqmlregistration.h>

#include <QImage>
#include <QQuickPaintedItem>

namespace sdkui {

class ReceiptPictureItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(ReceiptPicture)
  Q_PROPERTY(QImage picture READ picture WRITE setPicture NOTIFY pictureChanged)
  // The picture's size in logical pixels; empty without one.
  Q_PROPERTY(QSizeF drawnSize READ drawnSize NOTIFY pictureChanged)

 public:
  explicit ReceiptPictureItem(QQuickItem* parent = nullptr);

  QImage picture() const { return picture_; }
  void setPicture(const QImage& picture);
  QSizeF drawnSize() const;

  void paint(QPainter* painter) override;

 signals:
  void pictureChanged();

 private:
  QImage picture_;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_RECEIPT_PICTURE_ITEM_H
