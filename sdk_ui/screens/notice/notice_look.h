// The notice's fixed numbers, for the QML view to bind to (its logo and its spinner are the shared
// look's).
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
  Q_PROPERTY(double gapBelowLogo READ gapBelowLogo CONSTANT FINAL)
  Q_PROPERTY(double gapBelowHeading READ gapBelowHeading CONSTANT FINAL)
  Q_PROPERTY(double gapBelowSubheading READ gapBelowSubheading CONSTANT FINAL)
  Q_PROPERTY(double gapAtBottom READ gapAtBottom CONSTANT FINAL)

 public:
  using QObject::QObject;

  static double columnWidth() { return kNoticeColumnWidth; }
  static double gapBelowLogo() { return kNoticeGapBelowLogo; }
  static double gapBelowHeading() { return kNoticeGapBelowHeading; }
  static double gapBelowSubheading() { return kNoticeGapBelowSubheading; }
  static double gapAtBottom() { return kNoticeGapAtBottom; }
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_NOTICE_NOTICE_LOOK_H
