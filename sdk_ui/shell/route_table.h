// The route table: which screen a route name shows.
#ifndef SDK_UI_SHELL_ROUTE_TABLE_H
#define SDK_UI_SHELL_ROUTE_TABLE_H

#include <string_view>

namespace sdkui {

// The screen type name for a route name, compared exactly; empty for every other name ("debug"
// and "" among them), which shows "unknown route".
std::string_view screenForRoute(std::string_view routeName);

}  // namespace sdkui

#endif  // SDK_UI_SHELL_ROUTE_TABLE_H
