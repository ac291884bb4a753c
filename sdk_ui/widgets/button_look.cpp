/*
 * Works out each colour afresh from the current flags on every read, with nothing cached; a press
 * alters the fill but leaves border and text alone.
 */
#include "widgets/button_look.h"

namespace sdkui {

ButtonColors ButtonLook::colors() const {
  return buttonColors(
      {.primary = primary_, .error = error_, .issue = issue_, .disabled = disabled_});
}

QColor ButtonLook::fill() const {
  const Argb fill = colors().fill;
  return QColor::fromRgba(pressed_ ? pressedFill(fill) : fill);
}

QColor ButtonLook::border() const { return QColor::fromRgba(colors().border); }

QColor ButtonLook::text() const { return QColor::fromRgba(colors().text); }

}  // namespace sdkui
