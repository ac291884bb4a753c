// The loading screen's state: the status line under the spinner (its fields come from
// loading_contract.h).
#ifndef SDK_UI_SCREENS_LOADING_LOADING_SCREEN_STATE_H
#define SDK_UI_SCREENS_LOADING_LOADING_SCREEN_STATE_H

#include "loading_screen_fields.h"

namespace sdkui {

class LoadingScreenState : public sdkui::LoadingScreenFields {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit LoadingScreenState(QObject* parent = nullptr) : LoadingScreenFields(parent) {}
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_LOADING_LOADING_SCREEN_STATE_H
