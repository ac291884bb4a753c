// Every screen's contract, in the order the route table compares their routes. Adding a screen
// adds its folder to SDKUI_SCREENS (sdk_ui/CMakeLists.txt) and its declaration here. No Qt.
#ifndef SDK_UI_SCREENS_SCREEN_CONTRACTS_H
#define SDK_UI_SCREENS_SCREEN_CONTRACTS_H

#include <array>

#include "bridge/screen_contract.h"
#include "screens/legacy_upgrade_request/legacy_upgrade_request_contract.h"
#include "screens/legal/legal_contract.h"
#include "screens/loading/loading_contract.h"
#include "screens/notice/notice_contract.h"
#include "screens/options/options_contract.h"
#include "screens/other_games/other_games_contract.h"
#include "screens/vexamo_intro/vexamo_intro_contract.h"

namespace sdkui {

inline constexpr std::array<const ScreenContract*, 7> kScreenContracts{{
    &kOtherGamesContract,
    &kLegacyUpgradeRequestContract,
    &kOptionsContract,
    &kLoadingContract,
    &kVexamoIntroContract,
    &kNoticeContract,
    &kLegalContract,
}};

// The contract of the screen that `route` shows, or null for a route that shows "unknown route".
constexpr const ScreenContract* contractOfRoute(std::string_view route) {
  for (const ScreenContract* screen : kScreenContracts) {
    if (screen->route == route) return screen;
  }
  return nullptr;
}

// The contract of a screen type, or null.
constexpr const ScreenContract* contractOfType(std::string_view type) {
  for (const ScreenContract* screen : kScreenContracts) {
    if (screen->type == type) return screen;
  }
  return nullptr;
}

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_SCREEN_CONTRACTS_H
