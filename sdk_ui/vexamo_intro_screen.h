// The state of the introduction slides of the player-account service: bound to the host, it takes
// no keys yet.
#ifndef SDKUI_VEXAMO_INTRO_SCREEN_H
#define SDKUI_VEXAMO_INTRO_SCREEN_H

#include "host.h"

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

#endif  // SDKUI_VEXAMO_INTRO_SCREEN_H
