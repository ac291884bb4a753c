#include "shell/route_table.h"

#include <array>
#include <utility>

namespace sdkui {

std::string_view screenForRoute(std::string_view routeName) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kTable{{
      {"/othergames", "OtherGamesScreen"},
      {"/legacyupgraderequest", "LegacyUpgradeRequestScreen"},
      {"/options", "OptionsScreen"},
      {"/loading", "LoadingScreen"},
      {"/vexamointro", "VexamoIntroScreen"},
      {"/notice", "NoticeScreen"},
      {"/legal", "LegalScreen"},
  }};
  for (const auto& [name, screen] : kTable) {
    if (name == routeName) return screen;
  }
  return {};
}

}  // namespace sdkui
