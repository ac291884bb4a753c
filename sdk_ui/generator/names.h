// The names and texts the generator writes: identifiers made from the declarations' names, string
// literals, and comments wrapped to the line width.
#ifndef SDK_UI_GENERATOR_NAMES_H
#define SDK_UI_GENERATOR_NAMES_H

#include <string>
#include <string_view>
#include <vector>

#include "bridge/screen_contract.h"

namespace sdkui::generator {

// "OtherGamesScreen" -> "other_games_screen".
std::string snakeCase(std::string_view name);
// "gametapped" -> "Gametapped".
std::string capitalised(std::string_view name);
// "gametapped" -> "GAMETAPPED".
std::string upperCase(std::string_view name);

// Whether `name` can be a key's or an action's name in both bindings: lower-case letters and
// digits, beginning with a letter, and no word that C++ or Java keeps for itself.
bool isPlainName(std::string_view name);
// Whether `text` holds printable ASCII alone (the declarations' texts are written into C++, Java
// and Markdown as they are).
bool isPrintableAscii(std::string_view text);

// `text` as a string literal of C++ and Java: in double quotes, with '"' and '\' escaped.
std::string literal(std::string_view text);

// A list key's bound as a sentence that follows its meaning (" The first 50 identifiers are
// taken."); empty for any other key.
std::string listBound(const StateKey& key);

// A key's value before any state map, as the builders' comments and the reference write it: true
// or false, "no identifiers" for a list key, the default text in double quotes for another.
std::string initialText(const StateKey& key);

// `text` cut into lines of at most `width` characters at blanks (a longer word keeps its line).
std::vector<std::string> wrapped(std::string_view text, size_t width);

}  // namespace sdkui::generator

#endif  // SDK_UI_GENERATOR_NAMES_H
