// The legal agreement's contract: the host's texts, pictures and up to three links, and the two
// actions of the screen, "urltap" and "next". The tick is the user's and not part of it.
#ifndef SDK_UI_SCREENS_LEGAL_LEGAL_CONTRACT_H
#define SDK_UI_SCREENS_LEGAL_LEGAL_CONTRACT_H

#include "bridge/screen_contract.h"

namespace sdkui {

// Describes the screen to the rest of the program as constant tables: the keys a state map may
// set, the actions that go back, and one contract that ties both to a type and a route.
// LegalScreenState works with the matching fields, such as link1url_ for "link1url", so renaming a
// key means changing that class too.
inline constexpr StateKey kLegalKeys[] = {
    textKey("background",
            "asset path of the full-screen background picture; may hold \"[orientation]\""),
    textKey("logo", "asset path of the logo picture"),
    textKey("heading", "the heading line"),
    textKey("subheading", "the explanation under the heading"),
    textKey("checkbox", "the statement the user agrees to by ticking the box"),
    textKey("next", "label of the Next button, which works only while the box is ticked"),
    textKey("linkheading", "title above the links"),
    textKey("link1", "label of the first link; empty hides the link"),
    textKey("link1url", "text sent with \"urltap\" when the first link is tapped"),
    textKey("link2", "label of the second link; empty hides it"),
    textKey("link2url", "text sent with \"urltap\" when the second link is tapped"),
    textKey("link3", "label of the third link; empty hides it"),
    textKey("link3url", "text sent with \"urltap\" when the third link is tapped"),
};

inline constexpr ActionArgument kUrlTapArgument[] = {
    {.name = "url", .meaning = "the tapped link's url key (\"link1url\" to \"link3url\") as held"},
};

// The tick condition on "next" is only described here; LegalScreenState::tapNext enforces it.
inline constexpr Action kLegalActions[] = {
    {.name = "urltap",
     .shape = ArgumentShape::kText,
     .arguments = kUrlTapArgument,
     .sentWhen = "a tap on link 1, 2 or 3"},
    {.name = "next", .sentWhen = "a tap on Next while the box is ticked"},
};

// State maps are addressed to the type, while the host opens the screen by its route.
inline constexpr ScreenContract kLegalContract{
    .type = "LegalScreen",
    .route = "/legal",
    .summary =
        "Legal terms to accept: a logo, a heading and an explanation, up to three links to "
        "the documents, a box to tick with the statement to agree to, and a Next button "
        "that works only while the box is ticked. The tick is the user's: state maps never "
        "change it and the host is not told of it. No close cross.",
    .keys = kLegalKeys,
    .actions = kLegalActions,
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_LEGAL_LEGAL_CONTRACT_H
