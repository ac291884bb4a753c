// The Japanese metrics file: "METRICS1", a word that is not tested, "5", then records of five
// numbers, the first of them a character code. The compile uses only the code and the record's
// position (a glyph's font code is 32 plus that position); the dump tool reads it the same way.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

inline constexpr std::size_t kMetricsRecords = 2000;
inline constexpr std::size_t kMetricsWordMax = 29;

struct MetricsRecord {
  std::uint16_t code = 0;
  std::array<int, 4> values{};  // read and kept, not used by the compile
};

// Why a metrics file was refused; reading stops at the first fault.
enum class MetricsFault {
  none,
  noMagic,         // the first word is not "METRICS1"
  notFive,         // the third word is not "5"
  notANumber,      // a record's word is not made of "0" to "9" and "-", or the file ends in one
  wordTooLong,     // a word of more than kMetricsWordMax characters
  tooManyRecords,  // more than kMetricsRecords records
};

struct MetricsFile {
  std::vector<MetricsRecord> records;  // the records read before any fault
  MetricsFault fault = MetricsFault::none;
  std::string faultWord;  // the word at fault; empty when the file ended instead
};

MetricsFile parseMetrics(std::string_view text);

// Skips white space (space, tab, line feed, carriage return) from `position`, then answers the
// characters up to the next white space or the end; none when only white space is left.
// `position` ends behind the word.
std::optional<std::string_view> readWord(std::string_view text, std::size_t& position);

// Non-empty and made only of "0" to "9" and "-".
bool isNumberWord(std::string_view word);

// The value of a word as atoi reads it: an optional sign, then the leading digits. Arithmetic
// wraps at 32 bits, so an absurdly long number gives a defined value.
int atoiValue(std::string_view word);

}  // namespace tavrix
