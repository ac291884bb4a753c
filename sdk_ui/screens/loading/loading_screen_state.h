// The loading screen's state: the status line under the spinner.
#ifndef SDK_UI_SCREENS_LOADING_LOADING_SCREEN_STATE_H
#define SDK_UI_SCREENS_LOADING_LOADING_SCREEN_STATE_H

#include "bridge/host.h"

namespace sdkui {

class LoadingScreenState : public HostState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString status READ status NOTIFY stateChanged FINAL)

 public:
  explicit LoadingScreenState(QObject* parent = nullptr);

  QString status() const { return status_; }

 protected:
  void hostStateChange(const StateMap& map) override;

 private:
  QString status_ = QStringLiteral("loading...");
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_LOADING_LOADING_SCREEN_STATE_H
