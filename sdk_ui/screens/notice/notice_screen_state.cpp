#include "screens/notice/notice_screen_state.h"

namespace sdkui {

NoticeScreenState::NoticeScreenState(QObject* parent) : HostState("NoticeScreen", parent) {}

void NoticeScreenState::hostStateChange(const StateMap&) {}

}  // namespace sdkui
