#include "screens/legal/legal_screen_state.h"

namespace sdkui {

LegalScreenState::LegalScreenState(QObject* parent) : HostState("LegalScreen", parent) {}

void LegalScreenState::hostStateChange(const StateMap&) {}

}  // namespace sdkui
