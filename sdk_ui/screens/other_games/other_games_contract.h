// The row of other games' contract: a heading and its explanation over a row of game tiles, one
// per identifier the host lists, and "gametapped" with the tapped tile's identifier.
#ifndef SDK_UI_SCREENS_OTHER_GAMES_OTHER_GAMES_CONTRACT_H
#define SDK_UI_SCREENS_OTHER_GAMES_OTHER_GAMES_CONTRACT_H

#include "bridge/screen_contract.h"

namespace sdkui {

inline constexpr StateKey kOtherGamesKeys[] = {
    textKey("background", "asset path of the background picture; may hold \"[orientation]\"")
        .initially("assets/images/talvekbg.png"),
    flagKey("dismissable", "shows the close cross at the top right"),
    textKey("heading", "the heading line"),
    // A tile takes its own items and picture: a row of tens of thousands took seconds to make and
    // hundreds of megabytes, and no host has that many games.
    listKey("games", 50,
            "the games to show, in order: identifiers separated by \",\", taken as they are (no "
            "trimming; \"\" is one empty identifier). A game's picture is "
            "\"assets/images/IDENTIFIER.png\""),
    textKey("subheading", "the explanation under the heading"),
};

inline constexpr ActionArgument kGameTappedArguments[] = {
    {.name = "identifier", .meaning = "the tapped tile's game identifier"},
};

inline constexpr Action kOtherGamesActions[] = {
    {.name = "gametapped",
     .shape = ArgumentShape::kList,
     .arguments = kGameTappedArguments,
     .sentWhen = "a tap on a game's tile"},
    kDismissAction,
};

inline constexpr ScreenContract kOtherGamesContract{
    .type = "OtherGamesScreen",
    .route = "/othergames",
    .summary =
        "A heading, an explanation and a row of game tiles that scrolls sideways, one "
        "picture packed with the module per game identifier that the host lists.",
    .keys = kOtherGamesKeys,
    .actions = kOtherGamesActions,
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_OTHER_GAMES_OTHER_GAMES_CONTRACT_H
