// The state of the legal agreement: bound to the host, it takes no keys yet.
#ifndef SDKUI_LEGAL_SCREEN_H
#define SDKUI_LEGAL_SCREEN_H

#include "host.h"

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

#endif  // SDKUI_LEGAL_SCREEN_H
