// A picture that is read off the UI thread and keeps the one it shows until the next is in: the
// view reads `reading` into a hidden picture, binds that picture's status to `readerStatus`, and
// draws `shown`, which follows once the reading picture is ready (or is emptied when it cannot be
// read). A frame never waits for a picture to be decoded, and a new picture never leaves a frame
// without one.
#ifndef SDK_UI_WIDGETS_STEADY_PICTURE_H
#define SDK_UI_WIDGETS_STEADY_PICTURE_H

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QUrl>

namespace sdkui {

class SteadyPicture : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QUrl wanted READ wanted WRITE setWanted NOTIFY wantedChanged FINAL)
  Q_PROPERTY(QUrl reading READ reading NOTIFY readingChanged FINAL)
  // The status of the picture that reads `reading` (Image.Null, Ready, Loading or Error).
  Q_PROPERTY(
      int readerStatus READ readerStatus WRITE setReaderStatus NOTIFY readerStatusChanged FINAL)
  Q_PROPERTY(QUrl shown READ shown NOTIFY shownChanged FINAL)

 public:
  // Image.status's values.
  enum ReaderStatus { Null = 0, Ready = 1, Loading = 2, Error = 3 };

  using QObject::QObject;

  QUrl wanted() const { return wanted_; }
  void setWanted(const QUrl& wanted);
  QUrl reading() const { return reading_; }
  int readerStatus() const { return readerStatus_; }
  void setReaderStatus(int status);
  QUrl shown() const { return shown_; }

 signals:
  void wantedChanged();
  void readingChanged();
  void readerStatusChanged();
  void shownChanged();

 private:
  void show(const QUrl& url);

  QUrl wanted_;
  QUrl reading_;
  int readerStatus_ = Null;
  QUrl shown_;
};

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_STEADY_PICTURE_H
