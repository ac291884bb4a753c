// The loading screen's state: the status line under the spinner.
#ifndef SDKUI_LOADING_SCREEN_H
#define SDKUI_LOADING_SCREEN_H

#include "host.h"

namespace sdkui {

class LoadingScreenState : public HostState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString status READ status NOTIFY stateChanged)

 public:
  explicit LoadingScreenState(QObject* parent = nullptr);

  QString status() const { return status_; }

 protected:
  void hostStateChange(const StateMap& map) override;

 private:
  QString status_ = QStringLiteral("loading...");
};

}  // namespace sdkui

#endif  // SDKUI_LOADING_SCREEN_H
