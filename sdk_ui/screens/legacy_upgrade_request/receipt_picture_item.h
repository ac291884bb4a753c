// Draws the picture of a receipt reader, as read at its drawn size, centred in the item. No
// picture draws nothing.
#ifndef SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_RECEIPT_PICTURE_ITEM_H
#define SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_RECEIPT_PICTURE_ITEM_H

#include <QtQml/qqmlregistration.h>

#include <QPointer>
#include <QQuickPaintedItem>

#include "screens/legacy_upgrade_request/receipt_picture_reader.h"
#include "widgets/off_thread_picture.h"

namespace sdkui {

class ReceiptPictureItem : public QQuickPaintedItem, public OffThreadPicture {
  Q_OBJECT
  QML_NAMED_ELEMENT(ReceiptPicture)
  Q_PROPERTY(
      sdkui::ReceiptPictureReader* source READ source WRITE setSource NOTIFY sourceChanged FINAL)
  // The picture's size in logical pixels; empty without one.
  Q_PROPERTY(QSizeF drawnSize READ drawnSize NOTIFY pictureChanged FINAL)

 public:
  explicit ReceiptPictureItem(QQuickItem* parent = nullptr);

  ReceiptPictureReader* source() const { return source_; }
  void setSource(ReceiptPictureReader* source);
  QSizeF drawnSize() const;

  void paint(QPainter* painter) override;
  bool readingPicture() const override { return source_ != nullptr && source_->reading(); }

 signals:
  void sourceChanged();
  void pictureChanged();

 private:
  QImage picture() const;

  QPointer<ReceiptPictureReader> source_;
  QMetaObject::Connection sourcePicture_;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_RECEIPT_PICTURE_ITEM_H
