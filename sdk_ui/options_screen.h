// The state of the options menu: bound to the host, it takes no keys yet.
#ifndef SDKUI_OPTIONS_SCREEN_H
#define SDKUI_OPTIONS_SCREEN_H

#include "host.h"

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

#endif  // SDKUI_OPTIONS_SCREEN_H
