// What a Button shows for its flags and press state, for the QML view to bind to.
#ifndef SDK_UI_WIDGETS_BUTTON_LOOK_H
#define SDK_UI_WIDGETS_BUTTON_LOOK_H

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>

#include "button_colors.h"

namespace sdkui {

class ButtonLook : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool primary MEMBER primary_ NOTIFY changed)
  Q_PROPERTY(bool error MEMBER error_ NOTIFY changed)
  Q_PROPERTY(bool issue MEMBER issue_ NOTIFY changed)
  Q_PROPERTY(bool disabled MEMBER disabled_ NOTIFY changed)
  Q_PROPERTY(bool pressed MEMBER pressed_ NOTIFY changed)
  Q_PROPERTY(bool tiny MEMBER tiny_ NOTIFY changed)
  Q_PROPERTY(QColor fill READ fill NOTIFY changed)
  Q_PROPERTY(QColor border READ border NOTIFY changed)
  Q_PROPERTY(QColor text READ text NOTIFY changed)
  Q_PROPERTY(double height READ height NOTIFY changed)
  Q_PROPERTY(double padding READ padding NOTIFY changed)

 public:
  using QObject::QObject;

  QColor fill() const;
  QColor border() const;
  QColor text() const;
  double height() const { return buttonMetrics(tiny_).height; }
  double padding() const { return buttonMetrics(tiny_).padding; }

 signals:
  void changed();

 private:
  ButtonColors colors() const;

  bool primary_ = false;
  bool error_ = false;
  bool issue_ = false;
  bool disabled_ = false;
  bool pressed_ = false;
  bool tiny_ = false;
};

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_BUTTON_LOOK_H
