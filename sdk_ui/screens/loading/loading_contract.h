// The loading screen's contract: a spinner over the standard background and one status line that
// the host changes at any time. It sends nothing.
#ifndef SDK_UI_SCREENS_LOADING_LOADING_CONTRACT_H
#define SDK_UI_SCREENS_LOADING_LOADING_CONTRACT_H

#include "bridge/screen_contract.h"

namespace sdkui {

inline constexpr StateKey kLoadingKeys[] = {
    textKey("status", "the line under the spinner").initially("loading..."),
};

inline constexpr ScreenContract kLoadingContract{
    .type = "LoadingScreen",
    .route = "/loading",
    .summary =
        "An activity spinner over the standard background, with one line of status text "
        "under it, while the host works. No controls, no actions, no close cross.",
    .keys = kLoadingKeys,
    .actions = {},
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_LOADING_LOADING_CONTRACT_H
