// What the module says of a state key that its screen does not have: the screen keeps ignoring
// it, and the log names the screen, the key and, when one is close, the key it most likely meant.
// The value is never named.
#ifndef SDK_UI_BRIDGE_IGNORED_KEY_H
#define SDK_UI_BRIDGE_IGNORED_KEY_H

#include <cstddef>
#include <string>
#include <string_view>

#include "bridge/screen_contract.h"

namespace sdkui {

// The edits that turn `a` into `b`: a character added, dropped or changed, or two neighbours
// swapped, each counting one.
size_t editDistance(std::string_view a, std::string_view b);

// The key of `screen` that `key` most likely stands for: the one the fewest edits away, when
// they are at most a quarter of that key's length (one at least), so "buton1action" means
// "button1action" and "subtitle" no key. Ties go to the key copied first; null when none is
// close.
const StateKey* likelyKey(const ScreenContract& screen, std::string_view key);

// "NoticeScreen: ignored the key "buton1action", which is not one of its keys (did you mean
// "button1action"?)", without the question when no key is close. The key is written with '"',
// '\' and control characters escaped, and cut after 100 bytes.
std::string ignoredKeyLine(const ScreenContract& screen, std::string_view key);

}  // namespace sdkui

#endif  // SDK_UI_BRIDGE_IGNORED_KEY_H
