// The route table: which screen a route name shows, from the screens' declarations
// (screens/screen_contracts.h).
#ifndef SDK_UI_SHELL_ROUTE_TABLE_H
#define SDK_UI_SHELL_ROUTE_TABLE_H

#include <span>
#include <string_view>

namespace sdkui {

struct RouteEntry {
  std::string_view name;        // compared exactly, case included
  std::string_view screenType;  // the screen's type name, which also names its view
};

// The routes in the order they are compared.
std::span<const RouteEntry> routeTable();

// The screen type name for a route name; empty for every name outside the table ("debug" and ""
// among them), which shows "unknown route".
std::string_view screenForRoute(std::string_view routeName);

}  // namespace sdkui

#endif  // SDK_UI_SHELL_ROUTE_TABLE_H
