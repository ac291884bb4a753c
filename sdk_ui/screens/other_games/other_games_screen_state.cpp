#include "screens/other_games/other_games_screen_state.h"

namespace sdkui {

OtherGamesScreenState::OtherGamesScreenState(QObject* parent)
    : HostState("OtherGamesScreen", parent) {}

void OtherGamesScreenState::hostStateChange(const StateMap&) {}

}  // namespace sdkui
