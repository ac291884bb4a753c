#include "shell/route_table.h"

#include <array>

#include "screens/screen_contracts.h"

namespace sdkui {

std::span<const RouteEntry> routeTable() {
  // Each screen's route as its declaration gives it, in the order of screens/screen_contracts.h.
  static constexpr auto kTable = [] {
    std::array<RouteEntry, kScreenContracts.size()> table{};
    for (size_t i = 0; i < table.size(); ++i) {
      table[i] = {kScreenContracts[i]->route, kScreenContracts[i]->type};
    }
    return table;
  }();
  return kTable;
}

std::string_view screenForRoute(std::string_view routeName) {
  for (const RouteEntry& route : routeTable()) {
    if (route.name == routeName) return route.screenType;
  }
  return {};
}

}  // namespace sdkui
