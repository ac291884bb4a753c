// <sdkui/sdkui_screens.hpp>, the screens for C++ hosts: one struct per screen whose members are its
// state keys, typed and named as the keys, with the screen's type name, route and action names as
// constants and each action's values read from a call by name.
#ifndef SDK_UI_GENERATOR_CPP_BINDING_WRITER_H
#define SDK_UI_GENERATOR_CPP_BINDING_WRITER_H

#include <span>
#include <string>

#include "bridge/screen_contract.h"

namespace sdkui::generator {

std::string writeCppBinding(std::span<const ScreenContract* const> screens);

}  // namespace sdkui::generator

#endif  // SDK_UI_GENERATOR_CPP_BINDING_WRITER_H
