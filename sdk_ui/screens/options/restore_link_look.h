// The look of a slot drawn as a restore link line: grey text of size 14 with lines 1.3 times the
// size, and the small arrow 13 high, lowered by 2 from the middle of the line.
#ifndef SDK_UI_SCREENS_OPTIONS_RESTORE_LINK_LOOK_H
#define SDK_UI_SCREENS_OPTIONS_RESTORE_LINK_LOOK_H

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "widgets/text_styles.h"

namespace sdkui {

inline constexpr Argb kRestoreLinkColor = 0xFF888888;
inline constexpr double kRestoreArrowHeight = 13;
inline constexpr double kRestoreArrowDrop = 2;

class RestoreLinkLook : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(sdkui::TextStyle* textStyle READ textStyle CONSTANT FINAL)
  Q_PROPERTY(double arrowHeight READ arrowHeight CONSTANT FINAL)
  Q_PROPERTY(double arrowDrop READ arrowDrop CONSTANT FINAL)

 public:
  using QObject::QObject;

  TextStyle* textStyle() { return &textStyle_; }
  static double arrowHeight() { return kRestoreArrowHeight; }
  static double arrowDrop() { return kRestoreArrowDrop; }

 private:
  TextStyle textStyle_{kRestoreLinkColor, 14, TextStyle::kDefaultWeight, 1.3};
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_OPTIONS_RESTORE_LINK_LOOK_H
