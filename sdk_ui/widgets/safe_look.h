// The margins of a Safe for the host's safe-area insets, for the QML view to bind to.
#ifndef SDK_UI_WIDGETS_SAFE_LOOK_H
#define SDK_UI_WIDGETS_SAFE_LOOK_H

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "widgets/safe_margins.h"

namespace sdkui {

// Holds the four insets and the `tiny` flag as inputs and works the margins out from them on every
// read, so no stored result can go stale. One signal serves inputs and outputs alike: a change to
// any input makes QML read every bound margin again.
class SafeLook : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double insetLeft MEMBER insetLeft_ NOTIFY changed FINAL)
  Q_PROPERTY(double insetTop MEMBER insetTop_ NOTIFY changed FINAL)
  Q_PROPERTY(double insetRight MEMBER insetRight_ NOTIFY changed FINAL)
  Q_PROPERTY(double insetBottom MEMBER insetBottom_ NOTIFY changed FINAL)
  Q_PROPERTY(bool tiny MEMBER tiny_ NOTIFY changed FINAL)
  Q_PROPERTY(double left READ left NOTIFY changed FINAL)
  Q_PROPERTY(double top READ top NOTIFY changed FINAL)
  Q_PROPERTY(double right READ right NOTIFY changed FINAL)
  Q_PROPERTY(double bottom READ bottom NOTIFY changed FINAL)

 public:
  using QObject::QObject;

  double left() const { return margins().left; }
  double top() const { return margins().top; }
  double right() const { return margins().right; }
  double bottom() const { return margins().bottom; }

 signals:
  void changed();

 private:
  // The braces fill the insets by position, so the order left, top, right, bottom matters: two
  // swapped values would still compile.
  Edges margins() const {
    return safeMargins({insetLeft_, insetTop_, insetRight_, insetBottom_}, tiny_);
  }

  double insetLeft_ = 0;
  double insetTop_ = 0;
  double insetRight_ = 0;
  double insetBottom_ = 0;
  bool tiny_ = false;
};

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_SAFE_LOOK_H
