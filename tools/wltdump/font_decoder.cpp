/*
 * Turns font codes back into characters through one table per decoder. The three factories fill
 * it, two by turning a compiler map round and one by numbering the records of a metrics file, and
 * the lookup then only reads it. The 8-bit decoders also set a flag that lets ASCII codes missing
 * from the table stand for themselves.
 */
#include "font_decoder.h"

#include <cstdint>
#include <span>
#include <string>

#include "code_pages.h"
#include "metrics_file.h"
#include "translation.h"
#include "wlt_file.h"

namespace wltdump {
namespace {

constexpr char16_t kFirstGlyphCode = 32;

// The reverse of one of the compiler's maps. Two bytes may share a code (the Latin 95 is both "°"
// and "º"): the first in byte order wins.
std::unordered_map<char16_t, char32_t> reverseMap(std::span<const tavrix::FontMapEntry> map,
                                                  char32_t (*character)(std::uint8_t)) {
  std::unordered_map<char16_t, char32_t> characters;
  for (const tavrix::FontMapEntry& entry : map) {
    characters.try_emplace(entry.fontCode, character(entry.byte));
  }
  return characters;
}

std::string metricsFault(const tavrix::MetricsFile& file) {
  const std::string record = std::to_string(file.records.size());
  switch (file.fault) {
    case tavrix::MetricsFault::none:
      break;
    case tavrix::MetricsFault::noMagic:
      return "does not begin with METRICS1";
    case tavrix::MetricsFault::notFive:
      return "the third word is not 5";
    case tavrix::MetricsFault::notANumber:
      // An empty word means the file ended where a number was due.
      if (file.faultWord.empty()) return "it ends inside record " + record;
      return "record " + record + " holds the word \"" + file.faultWord + "\", not a number";
    case tavrix::MetricsFault::wordTooLong:
      return "the word \"" + file.faultWord + "\" is longer than " +
             std::to_string(tavrix::kMetricsWordMax) + " characters";
    case tavrix::MetricsFault::tooManyRecords:
      return "more than " + std::to_string(tavrix::kMetricsRecords) + " records";
  }
  return "";
}

}  // namespace

FontDecoder FontDecoder::latin() {
  FontDecoder decoder;
  decoder.asciiStandsForItself_ = true;
  decoder.characters_ = reverseMap(tavrix::latinMap(), tavrix::windows1252);
  return decoder;
}

FontDecoder FontDecoder::cyrillic() {
  FontDecoder decoder;
  decoder.asciiStandsForItself_ = true;
  decoder.characters_ = reverseMap(tavrix::cyrillicMap(), tavrix::windows1251);
  return decoder;
}

FontDecoder FontDecoder::japanese(std::istream& metrics) {
  // istream::read turns a failed read into badbit, where a stream iterator would throw.
  std::string text;
  char chunk[4096];
  // The last, short chunk makes read fail but still has a gcount above 0, so its bytes are kept;
  // the next round gets none and ends the loop.
  while (metrics.read(chunk, sizeof chunk) || metrics.gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(metrics.gcount()));
  }
  // The end of the input sets eofbit and failbit only, so badbit here is a real read error.
  if (metrics.bad()) throw FormatError("metrics file: it can't be read");
  // Read exactly as the compiler reads it, so that the positions agree with its font codes.
  const tavrix::MetricsFile file = tavrix::parseMetrics(text);
  if (file.fault != tavrix::MetricsFault::none) {
    throw FormatError("metrics file: " + metricsFault(file));
  }
  FontDecoder decoder;
  for (std::size_t position = 0; position < file.records.size(); ++position) {
    // With records for 65 and 66, code 32 gives "A" and 33 gives "B".
    decoder.characters_.try_emplace(static_cast<char16_t>(kFirstGlyphCode + position),
                                    static_cast<char32_t>(file.records[position].code));
  }
  return decoder;
}

std::optional<char32_t> FontDecoder::character(char16_t code) const {
  const auto found = characters_.find(code);
  if (found != characters_.end()) return found->second;
  // The table is asked first, so an entry below 0x80 in a map goes before ASCII. A metrics decoder
  // leaves the flag off and gives none for a code past its last record, even below 128.
  if (asciiStandsForItself_ && code < 0x80) return code;
  return std::nullopt;
}

}  // namespace wltdump
