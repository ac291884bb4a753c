/*
 * Takes the host's "NoticeScreen" maps into the fields the view reads, and sends a tapped button's
 * action name back to the host.
 */
#include "screens/notice/notice_screen_state.h"

namespace sdkui {

NoticeScreenState::NoticeScreenState(QObject* parent) : HostState("NoticeScreen", parent) {}

void NoticeScreenState::hostStateChange(const StateMap& map) {
  // The order of the copies matters: a value of the wrong type stops the map there, with the
  // fields above already taken and those below unchanged.
  map.copyText("background", background_);
  map.copyText("logo", logo_);
  map.copyText("heading", heading_);
  map.copyText("subheading", subheading_);
  map.copyFlag("dismissable", dismissable_);
  map.copyText("button1", button1_);
  map.copyText("button2", button2_);
  map.copyText("button1style", button1style_);
  map.copyText("button2style", button2style_);
  map.copyText("button1subtitle", button1subtitle_);
  map.copyText("button2subtitle", button2subtitle_);
  map.copyText("button1action", button1action_);
  map.copyText("button2action", button2action_);
}

void NoticeScreenState::tapButton1() { invoke(button1action_.toStdString()); }

void NoticeScreenState::tapButton2() { invoke(button2action_.toStdString()); }

}  // namespace sdkui
