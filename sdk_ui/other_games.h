// The state of the row of other games: bound to the host, it takes no keys yet.
#ifndef SDKUI_OTHER_GAMES_H
#define SDKUI_OTHER_GAMES_H

#include "host.h"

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

#endif  // SDKUI_OTHER_GAMES_H
