// The state of a notice: bound to the host, it takes no keys yet.
#ifndef SDK_UI_SCREENS_NOTICE_NOTICE_SCREEN_STATE_H
#define SDK_UI_SCREENS_NOTICE_NOTICE_SCREEN_STATE_H

#include "bridge/host.h"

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

#endif  // SDK_UI_SCREENS_NOTICE_NOTICE_SCREEN_STATE_H
