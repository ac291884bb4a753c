// The state of the row of other games: bound to the host, it takes no keys yet.
#ifndef SDK_UI_SCREENS_OTHER_GAMES_OTHER_GAMES_SCREEN_STATE_H
#define SDK_UI_SCREENS_OTHER_GAMES_OTHER_GAMES_SCREEN_STATE_H

#include "bridge/host.h"

namespace sdkui {

class OtherGamesScreenState : public HostState {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit OtherGamesScreenState(QObject* parent = nullptr);

 protected:
  void hostStateChange(const StateMap& map) override;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_OTHER_GAMES_OTHER_GAMES_SCREEN_STATE_H
