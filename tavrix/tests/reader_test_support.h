// What the reader's tests share: one run's objects with the console captured, and source bodies
// made from text (8-bit text as its bytes, 16-bit text as UTF-16LE units without a byte-order
// mark).
#pragma once

#include <cstdint>
#include <sstream>
#include <string_view>
#include <vector>

#include "blocks.h"
#include "diagnostics.h"
#include "run_options.h"
#include "source_reader.h"
#include "translation.h"

namespace tavrix {

// The objects a read needs, as a compile holds them, with the console kept in a string.
struct ReadParts {
  std::ostringstream console;
  Diagnostics diagnostics{console};
  Blocks blocks{diagnostics};
  RunOptions options;
  Translator translator{options, diagnostics, blocks};
  TildeState tilde;
};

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
