// What the generator checks of the declarations before it writes anything: that the bindings and
// the reference can hold every name and text as it is, and that each action's arguments fit its
// shape.
#ifndef SDK_UI_GENERATOR_DECLARATION_CHECK_H
#define SDK_UI_GENERATOR_DECLARATION_CHECK_H

#include <span>
#include <string>
#include <vector>

#include "bridge/screen_contract.h"

namespace sdkui::generator {

// Every problem of `screens`, each naming its screen; empty when they are sound.
std::vector<std::string> declarationProblems(std::span<const ScreenContract* const> screens);

}  // namespace sdkui::generator

#endif  // SDK_UI_GENERATOR_DECLARATION_CHECK_H
