// The routes that are up, bottom to top, each with the state its screen took: the state maps the
// host sent to its screen type while it was the newest route of that type, merged key by key as
// the screen's copy takes them (a later value replaces an earlier one, a key that comes twice in a
// map counts with its last pair, a null keeps the value before, and a value of the wrong type
// leaves it and the keys the copy reads after it as they were). A recording starts from it and folds
// into it the steps it lets go, so that its file still replays from the pushes of the routes that
// are up.
#ifndef SDK_UI_RECORDING_ROUTE_STATES_H
#define SDK_UI_RECORDING_ROUTE_STATES_H

#include <sdkui/method_codec.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sdkui {

// No screen has near as many keys; a host that sends more distinct keys to one route than this has
// the rest left out of the state kept here (the screen ignores keys it does not know).
inline constexpr size_t kMaxKeptKeys = 256;

class RouteStates {
 public:
  struct Route {
    std::string name;
    std::string screenType;  // empty for a route outside the route table
    ValueMap state;          // text keys in the order they first came
  };

  // With `measured`, the size of each route's state as JSON is kept up to date as it changes.
  explicit RouteStates(bool measured = false) : measured_(measured) {}
  // The same routes, measured.
  RouteStates measuredCopy() const;

  void pushed(std::string_view name);
  // The top route went (the last one is never popped).
  void popped();
  // A call the host sent and the module took: "TYPE.setState" with a map reaches the newest
  // route of TYPE while it owns the type's registration, which it loses when it is popped.
  void received(const MethodCall& call);

  size_t size() const { return routes_.size(); }
  // The `index`-th route from the bottom.
  const Route& route(size_t index) const { return routes_[index].route; }
  // The size of the routes' states as JSON, for a measured instance.
  size_t stateBytes() const { return stateBytes_; }

 private:
  struct Kept {
    Route route;
    std::unordered_map<std::string, size_t> positions;  // key -> index in route.state
    std::vector<size_t> valueBytes;                     // for a measured instance
  };

  // `argument` is a map.
  void merge(Kept& kept, const Value& argument);
  size_t bytesOf(const Value& value) const;

  bool measured_;
  std::vector<Kept> routes_;
  // Screen type -> the index of the route that owns its registration.
  std::unordered_map<std::string, size_t> owners_;
  size_t stateBytes_ = 0;
};

}  // namespace sdkui

#endif  // SDK_UI_RECORDING_ROUTE_STATES_H
