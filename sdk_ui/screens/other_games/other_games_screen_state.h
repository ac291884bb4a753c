// The state of the row of other games: a heading and its explanation over a row of game tiles,
// one per identifier the host lists, on a background the host may choose (its fields come from
// other_games_contract.h).
#ifndef SDK_UI_SCREENS_OTHER_GAMES_OTHER_GAMES_SCREEN_STATE_H
#define SDK_UI_SCREENS_OTHER_GAMES_OTHER_GAMES_SCREEN_STATE_H

#include "other_games_screen_fields.h"

namespace sdkui {

class OtherGamesScreenState : public sdkui::OtherGamesScreenFields {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit OtherGamesScreenState(QObject* parent = nullptr) : OtherGamesScreenFields(parent) {}

  // A tap on the tile of `identifier`: "gametapped" with a list of that one identifier.
  Q_INVOKABLE void tapGame(const QString& identifier) { sendGametapped(identifier); }
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_OTHER_GAMES_OTHER_GAMES_SCREEN_STATE_H
