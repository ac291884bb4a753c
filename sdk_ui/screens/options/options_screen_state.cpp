#include "screens/options/options_screen_state.h"

namespace sdkui {

OptionsScreenState::OptionsScreenState(QObject* parent) : HostState("OptionsScreen", parent) {}

void OptionsScreenState::hostStateChange(const StateMap&) {}

}  // namespace sdkui
