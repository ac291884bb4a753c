/*
 * Copies the host's state map into the fields behind the screen's properties, and sends tile taps
 * back to the host.
 */
#include "screens/other_games/other_games_screen_state.h"

#include "screens/other_games/other_games_layout.h"

namespace sdkui {

OtherGamesScreenState::OtherGamesScreenState(QObject* parent)
    : HostState("OtherGamesScreen", parent) {}

void OtherGamesScreenState::hostStateChange(const StateMap& map) {
  map.copyText("background", background_);
  map.copyFlag("dismissable", dismissable_);
  map.copyText("heading", heading_);
  // A value of the wrong type ends the copy here: the three fields above stay taken, and
  // subheading is not reached.
  if (const auto games = map.text("games")) games_ = splitGames(*games);
  map.copyText("subheading", subheading_);
}

void OtherGamesScreenState::tapGame(const QString& identifier) {
  invoke("gametapped", Value(ValueList{Value(identifier.toStdString())}));
}

}  // namespace sdkui
