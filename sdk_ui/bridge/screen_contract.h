// What a screen agrees with its host, declared once per screen in its folder
// (screens/NAME/NAME_contract.h): its type name on the channel, its route, its state keys in the
// order the copy reads them (each with its type, its initial value and what it means) and the
// actions it sends. Everything that lists keys or actions is made from these declarations: the
// state's typed properties and its copy (written at build time by sdk_ui/generator), the route
// table, the keys the soak and the fuzz target build state maps from, the hosts' builders in C++
// and Java, and the reference of every screen. No Qt.
//
//   inline constexpr StateKey kKeys[] = {
//       textKey("heading", "the heading line"),
//       flagKey("dismissable", "shows the close cross"),
//       actionNameKey("button1action", "what the first button invokes").initially("button1"),
//   };
#ifndef SDK_UI_BRIDGE_SCREEN_CONTRACT_H
#define SDK_UI_BRIDGE_SCREEN_CONTRACT_H

#include <concepts>
#include <cstddef>
#include <span>
#include <string_view>

namespace sdkui {

// The type of a value on the channel: a text or a truth value.
enum class KeyType { kText, kFlag };

// What a text key's value is to its screen.
enum class KeyUse {
  kPlain,       // shown or used as it is: a label, an asset path
  kActionName,  // an action name that a control sends back unchanged, without an argument
  kList,        // identifiers separated by ",": the field holds the first pieces, empty ones
                //   included, up to the key's mostItems
  kWatched,     // the screen acts when the value changes: the copy tells it, and only then
};

struct StateKey {
  std::string_view name;  // also the name of the field, its property and the builders' member
  KeyType type = KeyType::kText;
  KeyUse use = KeyUse::kPlain;
  std::string_view textDefault = "";
  bool flagDefault = false;
  std::string_view meaning;
  // A list key: how many identifiers the copy takes; the rest of the text is not looked at.
  size_t mostItems = 0;

  constexpr StateKey initially(std::string_view text) const {
    StateKey key = *this;
    key.textDefault = text;
    return key;
  }
  // Only a bool: a text literal would otherwise take this overload.
  template <std::same_as<bool> Flag>
  constexpr StateKey initially(Flag flag) const {
    StateKey key = *this;
    key.flagDefault = flag;
    return key;
  }
};

constexpr StateKey textKey(std::string_view name, std::string_view meaning) {
  return {.name = name, .meaning = meaning};
}
constexpr StateKey flagKey(std::string_view name, std::string_view meaning) {
  return {.name = name, .type = KeyType::kFlag, .meaning = meaning};
}
constexpr StateKey actionNameKey(std::string_view name, std::string_view meaning) {
  return {.name = name, .use = KeyUse::kActionName, .meaning = meaning};
}
constexpr StateKey listKey(std::string_view name, size_t mostItems, std::string_view meaning) {
  return {.name = name, .use = KeyUse::kList, .meaning = meaning, .mostItems = mostItems};
}
constexpr StateKey watchedKey(std::string_view name, std::string_view meaning) {
  return {.name = name, .use = KeyUse::kWatched, .meaning = meaning};
}

// One value an action carries.
struct ActionArgument {
  std::string_view name = {};
  KeyType type = KeyType::kText;
  std::string_view meaning = {};
};

// How an action's values travel: no argument (null), one text, or a list of the values in order.
enum class ArgumentShape { kNone, kText, kList };

// An action with a fixed name: sent by the screen when a control is tapped.
struct Action {
  std::string_view name = {};
  ArgumentShape shape = ArgumentShape::kNone;
  std::span<const ActionArgument> arguments = {};  // kText: its one value; kList: the items
  std::string_view sentWhen = {};
};

// "dismiss", which every screen with a close cross sends through the module's Host.
inline constexpr Action kDismissAction{
    .name = "dismiss",
    .sentWhen =
        "a tap on the close cross (or Escape while it is shown): the host closes the "
        "module"};

// The module's own call when a screen is created; its argument is the screen's type name.
inline constexpr std::string_view kRequestInitialState = "requestinitialstate";

struct ScreenContract {
  std::string_view type =
      {};  // the screen type name, which also names its view and its state class
  std::string_view route = {};  // compared exactly, case included
  std::string_view summary = {};
  std::span<const StateKey> keys = {};  // in the order the copy reads them
  std::span<const Action> actions = {};
};

// The declaration's key named `name`, or null.
constexpr const StateKey* findKey(const ScreenContract& screen, std::string_view name) {
  for (const StateKey& key : screen.keys) {
    if (key.name == name) return &key;
  }
  return nullptr;
}

// Whether the names of `screen`'s keys, and of its actions, are each given once.
constexpr bool namesAreUnique(const ScreenContract& screen) {
  for (size_t i = 0; i < screen.keys.size(); ++i) {
    for (size_t j = i + 1; j < screen.keys.size(); ++j) {
      if (screen.keys[i].name == screen.keys[j].name) return false;
    }
  }
  for (size_t i = 0; i < screen.actions.size(); ++i) {
    for (size_t j = i + 1; j < screen.actions.size(); ++j) {
      if (screen.actions[i].name == screen.actions[j].name) return false;
    }
  }
  return true;
}

}  // namespace sdkui

#endif  // SDK_UI_BRIDGE_SCREEN_CONTRACT_H
