// The route table: which screen a route name shows.
#ifndef SDKUI_ROUTES_H
#define SDKUI_ROUTES_H

#include <string_view>

namespace sdkui {

// The screen type name for a route name, compared exactly; empty for every other name ("debug"
// and "" among them), which shows "unknown route".
std::string_view screenForRoute(std::string_view routeName);

}  // namespace sdkui

#endif  // SDKUI_ROUTES_H
