// The keys of a group that a screen declares once per item, named by the group, the item's number
// and the field: "button2style", "slide3logo". A state builds them to read its fields by item;
// `declaresNumberedKeys` checks while compiling that the contract declares every one of them, so
// a key renamed in the contract stops the build rather than the screen.
#ifndef SDK_UI_SCREENS_NUMBERED_KEY_H
#define SDK_UI_SCREENS_NUMBERED_KEY_H

#include <array>
#include <cstddef>
#include <string_view>

#include "bridge/screen_contract.h"

namespace sdkui {

// "button", 2, "style" -> "button2style", for the numbers 1 to 9.
class NumberedKey {
 public:
  constexpr NumberedKey(std::string_view group, size_t number, std::string_view field) {
    append(group);
    chars_[size_++] = static_cast<char>('0' + number);
    append(field);
  }

  constexpr std::string_view name() const { return {chars_.data(), size_}; }

 private:
  constexpr void append(std::string_view part) {
    for (char c : part) chars_[size_++] = c;
  }

  std::array<char, 32> chars_{};
  size_t size_ = 0;
};

// Whether `screen` declares `field` of `group` for each number from 1 to `count`, every one a key
// of type `type`.
constexpr bool declaresNumberedKeys(const ScreenContract& screen, std::string_view group,
                                    size_t count, std::string_view field, KeyType type) {
  if (count > 9) return false;
  for (size_t number = 1; number <= count; ++number) {
    const NumberedKey wanted(group, number, field);
    // Compared by name, not through findKey's pointer: a build with the sanitizers cannot compare
    // a pointer while compiling.
    bool declared = false;
    for (const StateKey& key : screen.keys) {
      if (key.name == wanted.name()) declared = key.type == type;
    }
    if (!declared) return false;
  }
  return true;
}

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_NUMBERED_KEY_H
