/*
 * Builds a lookup from key hash to key name out of a list of lines, so read must run before find
 * can return a name; repeated reads add to it.
 */
#include "key_names.h"

namespace wltdump {
void KeyNames::read(std::istream& lines) {
  constexpr std::string_view kBlanks = " \t\r";
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t first = line.find_first_not_of(kBlanks);
    if (first == std::string::npos) continue;
    const std::size_t last = line.find_last_not_of(kBlanks);
    std::string key = line.substr(first, last - first + 1);
    const std::uint32_t hash = keyHash(key);
    names_.try_emplace(hash, std::move(key));
  }
}

std::optional<std::string_view> KeyNames::find(std::uint32_t hash) const {
  const auto found = names_.find(hash);
  if (found == names_.end()) return std::nullopt;
  // The view borrows the string stored in names_, so it must not outlive this object.
  return std::string_view(found->second);
}

}  // namespace wltdump
