/*
 * Takes the status text from the host's state maps for the loading screen to draw.
 */
#include "screens/loading/loading_screen_state.h"

namespace sdkui {

LoadingScreenState::LoadingScreenState(QObject* parent) : HostState("LoadingScreen", parent) {}

void LoadingScreenState::hostStateChange(const StateMap& map) { map.copyText("status", status_); }

}  // namespace sdkui
