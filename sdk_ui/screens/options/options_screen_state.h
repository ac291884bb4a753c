// The state of the options menu: bound to the host, it takes no keys yet.
#ifndef SDK_UI_SCREENS_OPTIONS_OPTIONS_SCREEN_STATE_H
#define SDK_UI_SCREENS_OPTIONS_OPTIONS_SCREEN_STATE_H

#include "bridge/host.h"

namespace sdkui {

class OptionsScreenState : public HostState {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit OptionsScreenState(QObject* parent = nullptr);

 protected:
  void hostStateChange(const StateMap& map) override;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_OPTIONS_OPTIONS_SCREEN_STATE_H
