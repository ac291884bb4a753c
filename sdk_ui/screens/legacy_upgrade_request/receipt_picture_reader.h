// Reads the receipt picture that the user picked, a file of the device, away from the UI thread
// and at the size it is drawn at, so that a photo of many megapixels neither stalls the screen nor
// takes its full size in memory. A file that holds no readable picture gives no picture.
#ifndef SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_RECEIPT_PICTURE_READER_H
#define SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_RECEIPT_PICTURE_READER_H

#include <QtQml/qqmlregistration.h>

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QString>
#include <QThreadPool>

namespace sdkui {

// The most bytes a picture may take when its format can only be read whole before it is scaled
// (JPEG, the format of photos, is scaled while it is read and needs no such bound).
inline constexpr qint64 kMostBytesReadWhole = 64LL * 1024 * 1024;

// The picture at `path`, read at the size it is drawn at in the receipt box at `pixelRatio`
// (its device pixel ratio set to match). A null image when the file cannot be read as a picture
// or would take more than kMostBytesReadWhole to read.
QImage readReceiptPicture(const QString& path, double pixelRatio);

// Holds the latest picture read, for the view that draws it.
class ReceiptPictureReader : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("a receipt picture is read by the form's state")

 public:
  explicit ReceiptPictureReader(QObject* parent = nullptr);
  // Waits for a read that is under way; one that has not started is dropped.
  ~ReceiptPictureReader() override;

  // The picture of the latest read that has finished; null before, and when the file held none.
  QImage picture() const { return picture_; }
  // A read has started and its picture is not taken yet.
  bool reading() const { return reading_; }

  // Drops the picture and starts reading `path`; the picture of an earlier read still under way
  // is never taken.
  void read(const QString& path, double pixelRatio);
  // Drops the picture and any read under way.
  void clear();

 signals:
  void pictureChanged();

 private:
  void cancel();

  QImage picture_;
  bool reading_ = false;
  QThreadPool pool_;
  QFutureWatcher<QImage> watcher_;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_RECEIPT_PICTURE_READER_H
