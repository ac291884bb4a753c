// The state of the legal agreement: bound to the host, it takes no keys yet.
#ifndef SDK_UI_SCREENS_LEGAL_LEGAL_SCREEN_STATE_H
#define SDK_UI_SCREENS_LEGAL_LEGAL_SCREEN_STATE_H

#include "bridge/host.h"

namespace sdkui {

class LegalScreenState : public HostState {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit LegalScreenState(QObject* parent = nullptr);

 protected:
  void hostStateChange(const StateMap& map) override;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_LEGAL_LEGAL_SCREEN_STATE_H
