/*
 * Gives HostState the name LegacyUpgradeRequestScreen and lets the host's state changes pass
 * without effect.
 */
#include "legacy_upgrade_request_screen.h"

namespace sdkui {

LegacyUpgradeRequestScreenState::LegacyUpgradeRequestScreenState(QObject* parent)
    : HostState("LegacyUpgradeRequestScreen", parent) {}

void LegacyUpgradeRequestScreenState::hostStateChange(const StateMap&) {}

}  // namespace sdkui
