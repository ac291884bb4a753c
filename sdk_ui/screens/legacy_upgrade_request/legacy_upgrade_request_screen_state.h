// The state of the legacy upgrade request form: bound to the host, it takes no keys yet.
#ifndef SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_LEGACY_UPGRADE_REQUEST_SCREEN_STATE_H
#define SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_LEGACY_UPGRADE_REQUEST_SCREEN_STATE_H

#include "bridge/host.h"

namespace sdkui {

class LegacyUpgradeRequestScreenState : public HostState {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit LegacyUpgradeRequestScreenState(QObject* parent = nullptr);

 protected:
  void hostStateChange(const StateMap& map) override;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_LEGACY_UPGRADE_REQUEST_SCREEN_STATE_H
