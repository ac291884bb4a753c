// The notice's contract: a logo, a heading and its explanation, and up to two buttons, each with
// its label, second line, style text and the action name it invokes.
#ifndef SDK_UI_SCREENS_NOTICE_NOTICE_CONTRACT_H
#define SDK_UI_SCREENS_NOTICE_NOTICE_CONTRACT_H

#include "bridge/screen_contract.h"

namespace sdkui {

// Each button is described by four keys, and its label decides first: while it is empty,
// noticeSlot shows nothing, even for the style "loading". The style texts are compared exactly
// there, so "Primary" gives a plain button without its second line; a word changed here must
// change there too. Because the action names start as "button1" and "button2", a host that sets
// only a label still gets a button that invokes something.
inline constexpr StateKey kNoticeKeys[] = {
    textKey("background", "asset path of the background picture; may hold \"[orientation]\""),
    textKey("logo", "asset path of the logo; empty shows no logo"),
    textKey("heading", "the heading line"),
    textKey("subheading", "the explanation under the heading"),
    flagKey("dismissable", "shows the close cross at the top right"),
    textKey("button1", "label of the first button; empty hides the button"),
    textKey("button2", "label of the second button; empty hides it"),
    textKey("button1style",
            "look of the first button: \"primary\", \"error\", \"issue\" (each with its second "
            "line), \"loading\" (a spinner instead of the button), any other text a plain button"),
    textKey("button2style", "look of the second button, as \"button1style\""),
    textKey("button1subtitle", "second line of the first button"),
    textKey("button2subtitle", "second line of the second button"),
    actionNameKey("button1action", "the action the first button invokes").initially("button1"),
    actionNameKey("button2action", "the action the second button invokes").initially("button2"),
};

// The buttons' actions are absent because their names are state, read from "button1action" and
// "button2action" at the moment of the tap.
inline constexpr Action kNoticeActions[] = {kDismissAction};

inline constexpr ScreenContract kNoticeContract{
    .type = "NoticeScreen",
    .route = "/notice",
    .summary =
        "A message from the host with up to two answers, at the bottom of the screen over "
        "a background: an optional logo, a heading, an explanation and at most two "
        "buttons. A button exists while its label is not empty, and a tap invokes its "
        "action name.",
    .keys = kNoticeKeys,
    .actions = kNoticeActions,
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_NOTICE_NOTICE_CONTRACT_H
