// The state of the legacy upgrade request form: bound to the host, it takes no keys yet.
#ifndef SDKUI_LEGACY_UPGRADE_REQUEST_SCREEN_H
#define SDKUI_LEGACY_UPGRADE_REQUEST_SCREEN_H

#include "host.h"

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

#endif  // SDKUI_LEGACY_UPGRADE_REQUEST_SCREEN_H
