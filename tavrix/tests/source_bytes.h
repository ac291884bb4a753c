// Source bodies for the reader's tests: 8-bit text as its bytes, 16-bit text as UTF-16LE units
// without a byte-order mark.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tavrix {

inline std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }

inline std::vector<std::uint8_t> wideBytes(std::u16string_view text) {
  std::vector<std::uint8_t> result;
  for (const char16_t unit : text) {
    result.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    result.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return result;
}

}  // namespace tavrix
