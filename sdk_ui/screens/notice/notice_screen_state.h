// The state of a notice: a logo, a heading, its explanation and up to two buttons, each with its
// label, second line, style text and action name, over a background, with an optional close cross
// (its fields come from notice_contract.h).
#ifndef SDK_UI_SCREENS_NOTICE_NOTICE_SCREEN_STATE_H
#define SDK_UI_SCREENS_NOTICE_NOTICE_SCREEN_STATE_H

#include "notice_screen_fields.h"

namespace sdkui {

class NoticeScreenState : public sdkui::NoticeScreenFields {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit NoticeScreenState(QObject* parent = nullptr) : NoticeScreenFields(parent) {}

  // A tap on the first or second button: invokes the slot's action name as it stands now.
  Q_INVOKABLE void tapButton1() { sendButton1action(); }
  Q_INVOKABLE void tapButton2() { sendButton2action(); }
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_NOTICE_NOTICE_SCREEN_STATE_H
