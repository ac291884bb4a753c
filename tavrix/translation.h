// Character translation: the Latin and Cyrillic maps for 8-bit sources, the Japanese metrics
// lookup for 16-bit sources, and the lists of used and missing characters.
#pragma once

#include <array>
#include <cstddef>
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
inline constexpr std::size_t kMetricsWordMax = 29;

struct MetricsRecord {
  std::uint16_t code = 0;
  std::array<int, 4> values{};  // read and kept, not used by the compile
};

// Skips white space (space, tab, line feed, carriage return) from `position`, then answers the
// characters up to the next white space or the end; none when only white space is left.
// `position` ends behind the word.
std::optional<std::string_view> readWord(std::string_view text, std::size_t& position);

// The value of a word as atoi reads it: an optional sign, then the leading digits. Arithmetic
// wraps at 32 bits, so an absurdly long number gives a defined value.
int atoiValue(std::string_view word);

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

 private:
  static constexpr std::uint16_t kNoPosition = 0xFFFF;

  void buildIndex();
  KeyArray& characterList(std::optional<KeyArray>& list);
  void listCharacter(std::optional<KeyArray>& list, std::string_view name);

  const RunOptions& options_;
  Diagnostics& diagnostics_;
  Blocks& blocks_;
  std::vector<MetricsRecord> metrics_;
  // Position of the first record of each code, kNoPosition when none; empty without records.
  std::vector<std::uint16_t> positionOfCode_;
  std::optional<KeyArray> usedCharacters_;
  std::optional<KeyArray> missingCharacters_;
};

}  // namespace tavrix
