// Reads the receipt picture that the user picked, a file of the device, away from the UI thread
// and at the size it is drawn at, so that a photo of many megapixels neither stalls the screen nor
// takes its full size in memory. A file that holds no readable picture gives no picture; so does
// a file that is not a regular one (a pipe, a device), which is never waited on, and a picture
// beyond the module's bounds, which is never decoded.
#ifndef SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_RECEIPT_PICTURE_READER_H
#define SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_RECEIPT_PICTURE_READER_H

#include <QtQml/qqmlregistration.h>

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>

namespace sdkui {

// The most pixels a picture may have: those of the largest photos phones take (200 megapixels).
// Decoding takes time in proportion to them, scaled while read or not.
inline constexpr qint64 kMostPixels = 200'000'000;
// The most bytes a picture may take in memory while it is read: whole, for a format that is read
// whole before it is scaled (JPEG and PNG are scaled while they are read), and for any picture
// the toolkit makes on the way.
inline constexpr qint64 kMostBytesReadWhole = 64LL * 1024 * 1024;

// Whether a picture of `natural` pixels is read at all.
bool receiptPictureWithinBounds(QSize natural, bool scaledWhileRead);

// The picture at `path`, read at the size it is drawn at in the receipt box at `pixelRatio`
// (its device pixel ratio set to match). A null image when the file is not a regular file, cannot
// be read as a picture or is beyond the bounds, or once `abandoned` says so (it is asked before
// the file is opened and before its pixels are decoded).
QImage readReceiptPicture(const QString& path, double pixelRatio,
                          const std::function<bool()>& abandoned = {});

// Holds the latest picture read, for the view that draws it.
class ReceiptPictureReader : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("a receipt picture is read by the form's state")

 public:
  explicit ReceiptPictureReader(QObject* parent = nullptr);
  // Abandons a read that is under way, without waiting for it.
  ~ReceiptPictureReader() override;

  // The picture of the latest read that has finished; null before, and when the file held none.
  QImage picture() const { return picture_; }
  // A read has started and its picture is not taken yet.
  bool reading() const { return reading_; }

  // Drops the picture and starts reading `path`; an earlier read still under way is abandoned,
  // and its picture is never taken.
  void read(const QString& path, double pixelRatio);
  // Drops the picture and abandons any read under way.
  void clear();

 signals:
  void pictureChanged();

 private:
  void abandon();

  QImage picture_;
  bool reading_ = false;
  QFutureWatcher<QImage> watcher_;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_RECEIPT_PICTURE_READER_H
