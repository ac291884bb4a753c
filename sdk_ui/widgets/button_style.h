// Button style texts: the host picks the look of a button slot with a text. "primary", "error"
// and "issue" set the Button flag of that name, compared exactly (case included); each screen
// adds texts of its own and decides what every other text shows.
#ifndef SDK_UI_WIDGETS_BUTTON_STYLE_H
#define SDK_UI_WIDGETS_BUTTON_STYLE_H

#include <QString>
#include <optional>

#include "widgets/button_colors.h"

namespace sdkui {

// The flags of a style text that names a flag, or nullopt for every other text.
std::optional<ButtonFlags> flagsForStyle(const QString& style);

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_BUTTON_STYLE_H
