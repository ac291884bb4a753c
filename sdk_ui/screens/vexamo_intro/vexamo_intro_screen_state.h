// The state of the introduction slides of the player-account service: bound to the host, it takes
// no keys yet.
#ifndef SDK_UI_SCREENS_VEXAMO_INTRO_VEXAMO_INTRO_SCREEN_STATE_H
#define SDK_UI_SCREENS_VEXAMO_INTRO_VEXAMO_INTRO_SCREEN_STATE_H

#include "bridge/host.h"

namespace sdkui {

class VexamoIntroScreenState : public HostState {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit VexamoIntroScreenState(QObject* parent = nullptr);

 protected:
  void hostStateChange(const StateMap& map) override;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_VEXAMO_INTRO_VEXAMO_INTRO_SCREEN_STATE_H
