// Character translation: the Latin and Cyrillic maps for 8-bit sources, the Japanese metrics
// lookup for 16-bit sources, and the lists of used and missing characters.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "blocks.h"
#include "diagnostics.h"
#include "run_options.h"

namespace tavrix {

inline constexpr std::size_t kMetricsRecords = 2000;
inline constexpr std::size_t kCharacterList = 5500;

struct MetricsRecord {
  std::uint16_t code = 0;
  std::array<int, 4> values{};  // read and kept, not used by the compile
};

class Translator {
 public:
  Translator(const RunOptions& options, Diagnostics& diagnostics, Blocks& blocks);

  // `key` is the current key (for the message); `netuiKey` says it begins with "netui".
  char16_t translateByte(std::uint8_t byte, std::string_view key, bool netuiKey);

  void clearMetrics();
  void readMetrics(const std::string& path);  // errors 73 to 76
  char16_t lookupJapanese(char16_t unit);

  const std::vector<MetricsRecord>& metrics() const;
  // Created at their first use; sorted and written by the side reports.
  std::optional<KeyArray>& usedCharacters();
  std::optional<KeyArray>& missingCharacters();
};

}  // namespace tavrix
