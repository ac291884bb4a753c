/*
 * Binds HostState to the name OptionsScreen and ignores state changes.
 */
#include "options_screen.h"

namespace sdkui {

OptionsScreenState::OptionsScreenState(QObject* parent) : HostState("OptionsScreen", parent) {}

void OptionsScreenState::hostStateChange(const StateMap&) {}

}  // namespace sdkui
