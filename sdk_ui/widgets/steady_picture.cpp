#include "widgets/steady_picture.h"

namespace sdkui {

void SteadyPicture::setWanted(const QUrl& wanted) {
  if (wanted == wanted_) return;
  wanted_ = wanted;
  emit wantedChanged();
  if (wanted.isEmpty()) {
    reading_ = QUrl();
    emit readingChanged();
    show(QUrl());
    return;
  }
  // The reader is emptied first, so that its status changes even when the new picture is
  // decoded already and it is ready at once.
  if (!reading_.isEmpty()) {
    reading_ = QUrl();
    emit readingChanged();
  }
  reading_ = wanted;
  emit readingChanged();
}

void SteadyPicture::setReaderStatus(int status) {
  if (status == readerStatus_) return;
  readerStatus_ = status;
  emit readerStatusChanged();
  if (reading_.isEmpty()) return;
  if (status == Ready) {
    show(reading_);
  } else if (status == Error) {
    show(QUrl());
  }
}

void SteadyPicture::show(const QUrl& url) {
  if (url == shown_) return;
  shown_ = url;
  emit shownChanged();
}

}  // namespace sdkui
