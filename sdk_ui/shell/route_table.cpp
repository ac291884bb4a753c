/*
 * Maps a route name to its screen type by scanning a fixed table, where the first exact match wins
 * and a miss gives an empty view.
 */
#include "shell/route_table.h"

#include <array>

namespace sdkui {

std::span<const RouteEntry> routeTable() {
  // Static, because the returned span points into it after the call.
  static constexpr std::array<RouteEntry, 7> kTable{{
      {"/othergames", "OtherGamesScreen"},
      {"/legacyupgraderequest", "LegacyUpgradeRequestScreen"},
      {"/options", "OptionsScreen"},
      {"/loading", "LoadingScreen"},
      {"/vexamointro", "VexamoIntroScreen"},
      {"/notice", "NoticeScreen"},
      {"/legal", "LegalScreen"},
  }};
  return kTable;
}

std::string_view screenForRoute(std::string_view routeName) {
  for (const RouteEntry& route : routeTable()) {
    if (route.name == routeName) return route.screenType;
  }
  return {};
}

}  // namespace sdkui
