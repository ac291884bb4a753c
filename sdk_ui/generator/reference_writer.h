// share/doc/sdkui/screens.md: every screen for the people who write a host: its route and type
// name, its state keys in the order the screen copies them with their types, initial values and
// meanings, and its actions with their arguments.
#ifndef SDK_UI_GENERATOR_REFERENCE_WRITER_H
#define SDK_UI_GENERATOR_REFERENCE_WRITER_H

#include <span>
#include <string>

#include "bridge/screen_contract.h"

namespace sdkui::generator {

std::string writeReference(std::span<const ScreenContract* const> screens);

}  // namespace sdkui::generator

#endif  // SDK_UI_GENERATOR_REFERENCE_WRITER_H
