// The notice's fixed numbers and its logo rule, for the QML view to bind to.
#ifndef SDK_UI_SCREENS_NOTICE_NOTICE_LOOK_H
#define SDK_UI_SCREENS_NOTICE_NOTICE_LOOK_H

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "screens/notice/notice_layout.h"

namespace sdkui {

class NoticeLook : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(double columnWidth READ columnWidth CONSTANT FINAL)
  Q_PROPERTY(double logoWidth READ logoWidth CONSTANT FINAL)
  Q_PROPERTY(double gapBelowLogo READ gapBelowLogo CONSTANT FINAL)
  Q_PROPERTY(double gapBelowHeading READ gapBelowHeading CONSTANT FINAL)
  Q_PROPERTY(double gapBelowSubheading READ gapBelowSubheading CONSTANT FINAL)
  Q_PROPERTY(double gapAtBottom READ gapAtBottom CONSTANT FINAL)
  Q_PROPERTY(double spinnerRadius READ spinnerRadius CONSTANT FINAL)

 public:
  using QObject::QObject;

  static double columnWidth() { return kNoticeColumnWidth; }
  static double logoWidth() { return kNoticeLogoWidth; }
  static double gapBelowLogo() { return kNoticeGapBelowLogo; }
  static double gapBelowHeading() { return kNoticeGapBelowHeading; }
  static double gapBelowSubheading() { return kNoticeGapBelowSubheading; }
  static double gapAtBottom() { return kNoticeGapAtBottom; }
  static double spinnerRadius() { return kNoticeSpinnerRadius; }

  // The logo's height for the size of its picture (0 without one).
  Q_INVOKABLE double logoHeight(double pictureWidth, double pictureHeight) const {
    return noticeLogoHeight(pictureWidth, pictureHeight);
  }
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_NOTICE_NOTICE_LOOK_H
