// The options menu's contract: the header, the footer whose web addresses are links, four button
// slots (label, style, second line, action name and visible flag each; the copy takes the keys
// group by group, each group in slot order) and the two spinners the host can put up.
#ifndef SDK_UI_SCREENS_OPTIONS_OPTIONS_CONTRACT_H
#define SDK_UI_SCREENS_OPTIONS_OPTIONS_CONTRACT_H

#include "bridge/screen_contract.h"

namespace sdkui {

// Every slot has a key in each of the five groups: label, style, subtitle, action and visible. The
// names follow the scheme that NumberedKey builds, such as "button2style", so a further slot needs
// all five. The starting values let a label alone bring up a working slot: with "button3" set to
// "Help" and nothing else, slot 3 is visible and invokes "button3". The two spinners differ in
// reach: "buttonsloading" replaces the buttons only, while a text in "loading" replaces the whole
// screen, the close cross included.
inline constexpr StateKey kOptionsKeys[] = {
    textKey("background",
            "asset path of the full-screen background picture; may hold \"[orientation]\""),
    textKey("logo", "asset path of the logo picture"),
    textKey("heading", "the heading line"),
    textKey("subheading", "the explanation under the heading"),
    flagKey("dismissable", "shows the close cross at the top right"),
    textKey("footer", "small print at the bottom; its web addresses become links"),
    textKey("button1", "label of slot 1; empty hides the slot"),
    textKey("button2", "label of slot 2; empty hides the slot"),
    textKey("button3", "label of slot 3; empty hides the slot"),
    textKey("button4", "label of slot 4; empty hides the slot"),
    textKey("button1style",
            "look of slot 1: \"awesome\" or \"primary\", \"error\", \"issue\" (each a button with "
            "its second line), \"restorelink\" (a grey link line with an arrow), any other text a "
            "plain button"),
    textKey("button2style", "look of slot 2, as \"button1style\""),
    textKey("button3style", "look of slot 3, as \"button1style\""),
    textKey("button4style", "look of slot 4, as \"button1style\""),
    textKey("button1subtitle", "second line of slot 1"),
    textKey("button2subtitle", "second line of slot 2"),
    textKey("button3subtitle", "second line of slot 3"),
    textKey("button4subtitle", "second line of slot 4"),
    actionNameKey("button1action", "the action slot 1 invokes").initially("button1"),
    actionNameKey("button2action", "the action slot 2 invokes").initially("button2"),
    actionNameKey("button3action", "the action slot 3 invokes").initially("button3"),
    actionNameKey("button4action", "the action slot 4 invokes").initially("button4"),
    flagKey("button1visible", "false hides slot 1 whatever its label").initially(true),
    flagKey("button2visible", "false hides slot 2 whatever its label").initially(true),
    flagKey("button3visible", "false hides slot 3 whatever its label").initially(true),
    flagKey("button4visible", "false hides slot 4 whatever its label").initially(true),
    flagKey("buttonsloading", "hides the buttons behind a spinner"),
    textKey("loading",
            "when not empty, the whole screen shows only a spinner and this text, without the "
            "close cross"),
};

// The address goes out as it stands in the text, with no scheme added: "Read the rules at
// talvek.example/rules." sends "talvek.example/rules". Anything the footer's pattern matches can
// arrive, even a number such as "1.2".
inline constexpr ActionArgument kFooterUrlArgument[] = {
    {.name = "address", .meaning = "the web address as shown, without a full stop that ends it"},
};

// The slots' actions are not listed, because the host chooses their names through "button1action"
// to "button4action".
inline constexpr Action kOptionsActions[] = {
    {.name = "footerurl",
     .shape = ArgumentShape::kText,
     .arguments = kFooterUrlArgument,
     .sentWhen = "a tap on a web address of the footer"},
    kDismissAction,
};

// Label and flag must both allow a slot: "Help" with "button2visible" false hides slot 2, and so
// does an empty label with the flag true. The tables have to stand above this constant, which
// refers to them.
inline constexpr ScreenContract kOptionsContract{
    .type = "OptionsScreen",
    .route = "/options",
    .summary =
        "The module's menu: a logo, a heading and an explanation, up to four buttons whose "
        "labels, looks, visibility and action names come from the host, a small-print "
        "footer in which every web address is a link, and a close cross. A slot is shown "
        "while its label is not empty and its visible flag is set.",
    .keys = kOptionsKeys,
    .actions = kOptionsActions,
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_OPTIONS_OPTIONS_CONTRACT_H
