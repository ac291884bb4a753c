// The shared look's fixed numbers and colours that the views bind to: what a press dims to, the
// margin around the close cross, the tick box, the error red, the spinners of the screens, the
// logo drawn at a fixed width.
#ifndef SDK_UI_WIDGETS_LOOK_H
#define SDK_UI_WIDGETS_LOOK_H

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>

#include "widgets/button_colors.h"
#include "widgets/logo_height.h"

namespace sdkui {

// The opacity of a Tappable's content while a finger is on it.
inline constexpr double kPressedOpacity = 0.8;
// How long, in seconds, a finger must stay down for a long press: longer than any hold, so a
// control takes a long hold as a tap.
inline constexpr double kLongPressThreshold = 100000;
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

// The ring around the control that has the keyboard's focus: a white line outside the control,
// with a gap between them, its corners following the control's.
inline constexpr double kFocusRingWidth = 2;
inline constexpr double kFocusRingGap = 3;
inline constexpr Argb kFocusRingColor = 0xFFFFFFFF;

// A text that the look keeps on one line (a button's title, a single-line heading) wraps above
// text scale 1, where one line would cut it; its box grows with it.
inline bool fixedLineWraps(double textScale) { return textScale > 1; }

// A logo is decoration beside the heading it shows with, and hidden from screen readers; a logo
// that stands apart from the heading (beside the content instead of above the heading) is
// read as a picture named by the heading. An empty name hides it.
QString logoAccessibleName(const QString& heading, bool standsAlone);

class Look : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(double pressedOpacity READ pressedOpacity CONSTANT FINAL)
  Q_PROPERTY(double longPressThreshold READ longPressThreshold CONSTANT FINAL)
  Q_PROPERTY(double closeMargin READ closeMargin CONSTANT FINAL)
  Q_PROPERTY(double tickBoxSide READ tickBoxSide CONSTANT FINAL)
  Q_PROPERTY(double tickBoxFrame READ tickBoxFrame CONSTANT FINAL)
  Q_PROPERTY(double tickMarkSize READ tickMarkSize CONSTANT FINAL)
  Q_PROPERTY(QColor errorColor READ errorColor CONSTANT FINAL)
  Q_PROPERTY(double screenSpinnerRadius READ screenSpinnerRadius CONSTANT FINAL)
  Q_PROPERTY(double spinnerTextGap READ spinnerTextGap CONSTANT FINAL)
  Q_PROPERTY(double focusRingWidth READ focusRingWidth CONSTANT FINAL)
  Q_PROPERTY(double focusRingGap READ focusRingGap CONSTANT FINAL)
  Q_PROPERTY(QColor focusRingColor READ focusRingColor CONSTANT FINAL)
  Q_PROPERTY(double logoWidth READ logoWidth CONSTANT FINAL)

 public:
  using QObject::QObject;

  static double pressedOpacity() { return kPressedOpacity; }
  static double longPressThreshold() { return kLongPressThreshold; }
  static double closeMargin() { return kCloseMargin; }
  static double tickBoxSide() { return kTickBoxSide; }
  static double tickBoxFrame() { return kTickBoxFrame; }
  static double tickMarkSize() { return kTickMarkSize; }
  static QColor errorColor() { return QColor::fromRgba(kErrorColor); }
  static double screenSpinnerRadius() { return kScreenSpinnerRadius; }
  static double spinnerTextGap() { return kSpinnerTextGap; }
  static double focusRingWidth() { return kFocusRingWidth; }
  static double focusRingGap() { return kFocusRingGap; }
  static QColor focusRingColor() { return QColor::fromRgba(kFocusRingColor); }
  static double logoWidth() { return kLogoWidth; }
  // Whether a text kept on one line wraps at `textScale`.
  Q_INVOKABLE static bool lineWraps(double textScale) { return fixedLineWraps(textScale); }
  Q_INVOKABLE static QString logoName(const QString& heading, bool standsAlone) {
    return logoAccessibleName(heading, standsAlone);
  }
  // The height of the logo drawn logoWidth wide, from its picture's size (0 without one).
  Q_INVOKABLE static double logoHeight(double pictureWidth, double pictureHeight) {
    return sdkui::logoHeight(pictureWidth, pictureHeight);
  }
  // The ring's corner radius around a control whose corners have `controlRadius`.
  Q_INVOKABLE static double focusRingRadius(double controlRadius) {
    return controlRadius > 0 ? controlRadius + kFocusRingGap : 0;
  }
};

inline QString logoAccessibleName(const QString& heading, bool standsAlone) {
  return standsAlone ? heading : QString();
}

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_LOOK_H
