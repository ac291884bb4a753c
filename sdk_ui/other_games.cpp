/*
 * Binds HostState to the name OtherGamesScreen and ignores incoming state changes.
 */
#include "other_games.h"

namespace sdkui {

OtherGamesScreenState::OtherGamesScreenState(QObject* parent)
    : HostState("OtherGamesScreen", parent) {}

void OtherGamesScreenState::hostStateChange(const StateMap&) {}

}  // namespace sdkui
