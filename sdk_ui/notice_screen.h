// The state of a notice: bound to the host, it takes no keys yet.
#ifndef SDKUI_NOTICE_SCREEN_H
#define SDKUI_NOTICE_SCREEN_H

#include "host.h"

namespace sdkui {

class NoticeScreenState : public HostState {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit NoticeScreenState(QObject* parent = nullptr);

 protected:
  void hostStateChange(const StateMap& map) override;
};

}  // namespace sdkui

#endif  // SDKUI_NOTICE_SCREEN_H
