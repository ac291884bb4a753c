#include "screens/legacy_upgrade_request/legacy_upgrade_request_screen_state.h"

namespace sdkui {

LegacyUpgradeRequestScreenState::LegacyUpgradeRequestScreenState(QObject* parent)
    : HostState("LegacyUpgradeRequestScreen", parent) {}

void LegacyUpgradeRequestScreenState::hostStateChange(const StateMap&) {}

}  // namespace sdkui
