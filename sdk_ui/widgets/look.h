// The shared look's fixed numbers and colours that the views bind to: what a press dims to, the
// margin around the close cross, the tick box, the error red, the spinners of the screens.
#ifndef SDK_UI_WIDGETS_LOOK_H
#define SDK_UI_WIDGETS_LOOK_H

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>

#include "widgets/button_colors.h"

namespace sdkui {

// The opacity of a Tappable's content while a finger is on it.
inline constexpr double kPressedOpacity = 0.8;
// The empty margin around the close cross's picture, on every side.
inline constexpr double kCloseMargin = 10;
// The tick box of the agreement lines: a square with a frame, a tick mark inside when ticked.
inline constexpr double kTickBoxSide = 22;
inline constexpr double kTickBoxFrame = 2;
inline constexpr double kTickMarkSize = 16;
// The red of error messages and of frames around what is in error.
inline constexpr Argb kErrorColor = 0xFFFC5555;
// The spinner that stands for a whole screen or a group of controls while the host works, and
// the gap between it and the text under it.
inline constexpr double kScreenSpinnerRadius = 20;
inline constexpr double kSpinnerTextGap = 30;

class Look : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(double pressedOpacity READ pressedOpacity CONSTANT)
  Q_PROPERTY(double closeMargin READ closeMargin CONSTANT)
  Q_PROPERTY(double tickBoxSide READ tickBoxSide CONSTANT)
  Q_PROPERTY(double tickBoxFrame READ tickBoxFrame CONSTANT)
  Q_PROPERTY(double tickMarkSize READ tickMarkSize CONSTANT)
  Q_PROPERTY(QColor errorColor READ errorColor CONSTANT)
  Q_PROPERTY(double screenSpinnerRadius READ screenSpinnerRadius CONSTANT)
  Q_PROPERTY(double spinnerTextGap READ spinnerTextGap CONSTANT)

 public:
  using QObject::QObject;

  static double pressedOpacity() { return kPressedOpacity; }
  static double closeMargin() { return kCloseMargin; }
  static double tickBoxSide() { return kTickBoxSide; }
  static double tickBoxFrame() { return kTickBoxFrame; }
  static double tickMarkSize() { return kTickMarkSize; }
  static QColor errorColor() { return QColor::fromRgba(kErrorColor); }
  static double screenSpinnerRadius() { return kScreenSpinnerRadius; }
  static double spinnerTextGap() { return kSpinnerTextGap; }
};

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_LOOK_H
