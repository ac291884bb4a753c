#include "recording/route_states.h"

#include <unordered_set>

#include "recording/last_pairs.h"
#include "recording/scenario_writer.h"
#include "screens/screen_contracts.h"

namespace sdkui {
namespace {

constexpr std::string_view kSetState = ".setState";

// The key and its JSON text, as a state map writes each pair.
constexpr size_t kPairOverhead = 6;

// Whether `value` is of the type the screen's copy takes for `key`.
bool takes(const StateKey& key, const Value& value) {
  return key.type == KeyType::kFlag ? value.as<bool>() != nullptr
                                    : value.as<std::string>() != nullptr;
}

// The keys of `screen` that a copy of `state` leaves as they were: the one of the wrong type,
// where the copy stops, and every key after it in the copy's order. The copy looks each key up as
// Value::find does, and a null keeps the field.
std::unordered_set<std::string_view> keysNotTaken(const ScreenContract& screen,
                                                  const Value& state) {
  std::unordered_set<std::string_view> notTaken;
  for (const StateKey& key : screen.keys) {
    if (!notTaken.empty()) {
      notTaken.insert(key.name);
      continue;
    }
    const Value* value = state.find(key.name);
    if (value != nullptr && !value->isNull() && !takes(key, *value)) notTaken.insert(key.name);
  }
  return notTaken;
}

}  // namespace

RouteStates RouteStates::measuredCopy() const {
  RouteStates copy(true);
  copy.owners_ = owners_;
  for (const Kept& kept : routes_) {
    Kept measured{kept.route, kept.positions, {}};
    for (const auto& [key, value] : kept.route.state) {
      const size_t bytes = copy.bytesOf(value) + key.as<std::string>()->size() + kPairOverhead;
      measured.valueBytes.push_back(bytes);
      copy.stateBytes_ += bytes;
    }
    copy.routes_.push_back(std::move(measured));
  }
  return copy;
}

void RouteStates::pushed(std::string_view name) {
  Kept kept;
  kept.route.name = std::string(name);
  if (const ScreenContract* screen = contractOfRoute(name)) kept.route.screenType = screen->type;
  // The new screen's state registers at once and takes over its type.
  if (!kept.route.screenType.empty()) owners_[kept.route.screenType] = routes_.size();
  routes_.push_back(std::move(kept));
}

void RouteStates::popped() {
  if (routes_.empty()) return;
  const Kept& top = routes_.back();
  auto owner = owners_.find(top.route.screenType);
  // An older route of the type does not take the registration back.
  if (owner != owners_.end() && owner->second == routes_.size() - 1) owners_.erase(owner);
  for (size_t bytes : top.valueBytes) stateBytes_ -= bytes;
  routes_.pop_back();
}

void RouteStates::received(const MethodCall& call) {
  const std::string_view method = call.method;
  if (!method.ends_with(kSetState)) return;
  const std::string_view type = method.substr(0, method.size() - kSetState.size());
  // Exactly "TYPE.setState": one dot.
  if (type.empty() || type.find('.') != std::string_view::npos) return;
  if (!call.argument.is<ValueMap>()) return;
  auto owner = owners_.find(std::string(type));
  if (owner == owners_.end()) return;
  merge(routes_[owner->second], call.argument);
}

void RouteStates::merge(Kept& kept, const Value& argument) {
  ValueMap& state = kept.route.state;
  // A value of the wrong type stops the screen's copy there: the keys it did not take stay as they
  // were, here too, so that the state replayed is the one the screen holds.
  const ScreenContract* screen = contractOfType(kept.route.screenType);
  const std::unordered_set<std::string_view> notTaken =
      screen != nullptr ? keysNotTaken(*screen, argument) : std::unordered_set<std::string_view>{};
  const ValueMap& map = *argument.as<ValueMap>();
  // A screen reads text keys only, the last pair of each, and a null keeps what it had.
  for (const size_t i : lastPairs(map)) {
    const auto& [key, value] = map[i];
    const auto* name = key.as<std::string>();
    if (value.isNull() || notTaken.contains(*name)) continue;
    const size_t bytes = measured_ ? bytesOf(value) + name->size() + kPairOverhead : 0;
    auto position = kept.positions.find(*name);
    if (position != kept.positions.end()) {
      state[position->second].second = value;
      if (measured_) {
        stateBytes_ = stateBytes_ - kept.valueBytes[position->second] + bytes;
        kept.valueBytes[position->second] = bytes;
      }
      continue;
    }
    if (state.size() >= kMaxKeptKeys) continue;
    kept.positions.emplace(*name, state.size());
    state.emplace_back(key, value);
    if (measured_) {
      kept.valueBytes.push_back(bytes);
      stateBytes_ += bytes;
    }
  }
}

size_t RouteStates::bytesOf(const Value& value) const {
  std::string text;
  appendJsonValue(text, value);
  return text.size();
}

}  // namespace sdkui
