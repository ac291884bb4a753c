/*
 * Turns text characters into the codes of the game's fonts. A byte from 0x80 up goes through one
 * of two tables built at compile time; a 16-bit unit goes through an index built from the metrics
 * file, so readMetrics() has to run before such lookups can find a record. Each unit that
 * lookupAndList() handles is also listed as used, and as missing too if it has no record. The
 * table of known glyphs lets a caller skip that step for units already listed, so it must be kept
 * in step with the lists.
 */
#include "translation.h"

#include <new>
#include <utility>

#include "file_bytes.h"

namespace tavrix {
namespace {

// A map gives, for a byte from 0x80 up, the game font's code; 0 means the byte has no entry
// (every font code in the maps is 94 or more).
using ByteMap = FontCodes;

template <std::size_t N>
constexpr ByteMap makeMap(const FontMapEntry (&entries)[N]) {
  // Slots without an entry stay 0. The entry {0xC0, 128} puts 128 in slot 64; a byte below 0x80
  // would index outside the array, which stops the compile for a constexpr map.
  ByteMap map{};
  for (const FontMapEntry& entry : entries) map[entry.byte - 0x80] = entry.fontCode;
  return map;
}

// Windows code page 1252 characters of the Western European languages.
constexpr FontMapEntry kLatinEntries[] = {
    {0xA1, 94},  {0xB0, 95},  {0xB4, 177}, {0xBA, 95},  {0xBF, 175}, {0xC0, 128}, {0xC1, 129},
    {0xC2, 130}, {0xC4, 131}, {0xC6, 132}, {0xC7, 133}, {0xC8, 134}, {0xC9, 135}, {0xCA, 136},
    {0xCB, 137}, {0xCC, 138}, {0xCD, 139}, {0xCE, 140}, {0xCF, 141}, {0xD1, 173}, {0xD2, 142},
    {0xD3, 143}, {0xD4, 144}, {0xD6, 145}, {0xD9, 146}, {0xDA, 147}, {0xDB, 148}, {0xDC, 149},
    {0xDF, 150}, {0xE0, 151}, {0xE1, 152}, {0xE2, 153}, {0xE4, 154}, {0xE6, 155}, {0xE7, 156},
    {0xE8, 157}, {0xE9, 158}, {0xEA, 159}, {0xEB, 160}, {0xEC, 161}, {0xED, 162}, {0xEE, 163},
    {0xEF, 164}, {0xF1, 174}, {0xF2, 165}, {0xF3, 166}, {0xF4, 167}, {0xF6, 168}, {0xF9, 169},
    {0xFA, 170}, {0xFB, 171}, {0xFC, 172},
};
static_assert(std::size(kLatinEntries) == 52);

// Windows code page 1251.
constexpr FontMapEntry kCyrillicEntries[] = {
    {0xA8, 177}, {0xB8, 210}, {0xC0, 193}, {0xC1, 208}, {0xC2, 192}, {0xC3, 184}, {0xC4, 198},
    {0xC5, 182}, {0xC6, 199}, {0xC7, 187}, {0xC8, 205}, {0xC9, 178}, {0xCA, 181}, {0xCB, 197},
    {0xCC, 204}, {0xCD, 183}, {0xCE, 196}, {0xCF, 194}, {0xD0, 195}, {0xD1, 203}, {0xD2, 206},
    {0xD3, 180}, {0xD4, 190}, {0xD5, 188}, {0xD6, 179}, {0xD7, 202}, {0xD8, 185}, {0xD9, 186},
    {0xDA, 189}, {0xDB, 191}, {0xDC, 207}, {0xDD, 200}, {0xDE, 209}, {0xDF, 201}, {0xE0, 226},
    {0xE1, 241}, {0xE2, 225}, {0xE3, 217}, {0xE4, 231}, {0xE5, 215}, {0xE6, 232}, {0xE7, 220},
    {0xE8, 238}, {0xE9, 211}, {0xEA, 214}, {0xEB, 230}, {0xEC, 237}, {0xED, 216}, {0xEE, 229},
    {0xEF, 227}, {0xF0, 228}, {0xF1, 236}, {0xF2, 239}, {0xF3, 213}, {0xF4, 223}, {0xF5, 221},
    {0xF6, 212}, {0xF7, 235}, {0xF8, 218}, {0xF9, 219}, {0xFA, 222}, {0xFB, 224}, {0xFC, 240},
    {0xFD, 233}, {0xFE, 242}, {0xFF, 234},
};
static_assert(std::size(kCyrillicEntries) == 66);

constexpr ByteMap kLatinMap = makeMap(kLatinEntries);
constexpr ByteMap kCyrillicMap = makeMap(kCyrillicEntries);

}  // namespace

std::span<const FontMapEntry> latinMap() { return kLatinEntries; }
std::span<const FontMapEntry> cyrillicMap() { return kCyrillicEntries; }

Translator::Translator(const RunOptions& options, Diagnostics& diagnostics, Blocks& blocks)
    : options_(options), diagnostics_(diagnostics), blocks_(blocks) {}

// Bytes that need no translation come back unchanged before a map is touched, which also keeps the
// index `byte - 0x80` from going below 0.
char16_t Translator::translateByte(std::uint8_t byte, std::string_view key, bool netuiKey) {
  if (byte < 0x80 || options_.noTranslation || netuiKey) return byte;
  const ByteMap& map = options_.russian ? kCyrillicMap : kLatinMap;
  const std::uint8_t fontCode = map[byte - 0x80];
  if (fontCode == 0) {
    diagnostics_.print(format("**** %.*s Unknown character - ASCII code %d\n",
                              static_cast<int>(key.size()), key.data(), byte));
    diagnostics_.stop();
  }
  return fontCode;
}

// The same choice of map as in translateByte(), handed out whole for copyTextRun8(), where null
// leaves the bytes as they are. `netuiKey` plays no part here.
const FontCodes* Translator::fontCodes() const {
  if (options_.noTranslation) return nullptr;
  return options_.russian ? &kCyrillicMap : &kLatinMap;
}

// The three go together: forgetLookups() takes an empty `positionOfCode_` to mean that no metrics
// are loaded.
void Translator::clearMetrics() {
  metrics_.clear();
  positionOfCode_.clear();
  knownGlyph_.clear();
}

void Translator::readMetrics(const std::string& path) {
  // Text and raw reads are the same here; a file that can't be read (a folder) is not opened.
  const std::optional<std::string> text = readFileBytes(path);
  if (!text) diagnostics_.raiseError(73);
  MetricsFile parsed = parseMetrics(*text);
  // The fault cases have no break: each relies on raiseError() or stop() not returning.
  switch (parsed.fault) {
    case MetricsFault::none:
      break;
    case MetricsFault::noMagic:
      diagnostics_.raiseError(74);
    case MetricsFault::notFive:
      diagnostics_.raiseError(75);
    case MetricsFault::notANumber:
      diagnostics_.raiseError(76);
    case MetricsFault::wordTooLong:
      diagnostics_.echo(
          format("**** A word in the Japanese metrics file is longer than %zu characters\n",
                 kMetricsWordMax));
      diagnostics_.stop();
    case MetricsFault::tooManyRecords:
      diagnostics_.echo(
          format("**** The Japanese metrics file has more than %zu records\n", kMetricsRecords));
      diagnostics_.stop();
  }
  // Reached with a faultless parse, so a bad file never replaces the records. The index is built
  // from `metrics_` and has to come after the move.
  metrics_ = std::move(parsed.records);
  buildIndex();
}

void Translator::buildIndex() {
  // One slot for each 16-bit value, so a unit can index both tables without a range check. If
  // records 3 and 9 share a code, the slot keeps 3.
  positionOfCode_.assign(0x10000, kNoPosition);
  knownGlyph_.assign(0x10000, 0);
  for (std::size_t position = 0; position < metrics_.size(); ++position) {
    std::uint16_t& slot = positionOfCode_[metrics_[position].code];
    if (slot == kNoPosition) slot = static_cast<std::uint16_t>(position);  // first one wins
  }
}

// The list is made at its first character, so it has no value until then. A full list stops the
// run even for a character it already holds.
void Translator::listCharacter(std::optional<CharacterList>& list, char16_t character) {
  if (!list) {
    try {
      list.emplace(kCharacterList);
    } catch (const std::bad_alloc&) {
      diagnostics_.raiseError(81);
    }
  }
  // The capacity test comes before the repeat test, as for any key list.
  if (list->size() >= list->capacity()) {
    diagnostics_.print(format("**** Max number of keys = %d blockname = %s \n",
                              static_cast<int>(list->capacity()), blocks_.blockName().c_str()));
    diagnostics_.raiseError(62);
  }
  if (!list->contains(character)) list->add(character);
}

char16_t Translator::lookupAndList(char16_t unit) {
  const std::uint16_t position = positionOf(unit);
  listCharacter(usedCharacters_, unit);
  // Once the list is full, the next character must raise the error even if it is a repeat.
  // Dropping the table sends known characters back here too, instead of letting them pass
  // unlisted.
  if (usedCharacters_->size() >= usedCharacters_->capacity()) knownGlyph_.clear();
  if (position != kNoPosition) {
    const char16_t glyph = glyphAt(position);
    // Stored after the listing, so a glyph in the table means its character is already in the used
    // list. The table may have just been emptied above.
    if (!knownGlyph_.empty()) knownGlyph_[static_cast<std::uint16_t>(unit)] = glyph;
    return glyph;
  }
  // A missing character is in both lists and is not stored as known, so its slot stays 0 and its
  // next use comes through here again.
  listCharacter(missingCharacters_, unit);
  return glyphAt(kNoPosition);
}

void Translator::forgetLookups() {
  usedCharacters_.reset();
  missingCharacters_.reset();
  // Known glyphs must go with the lists, or characters seen before would never enter the new ones.
  // This also brings back a table dropped when the list filled up; the records and their index
  // stay.
  if (!positionOfCode_.empty()) knownGlyph_.assign(0x10000, 0);
}

const std::vector<MetricsRecord>& Translator::metrics() const { return metrics_; }

const std::optional<CharacterList>& Translator::usedCharacters() const { return usedCharacters_; }

const std::optional<CharacterList>& Translator::missingCharacters() const {
  return missingCharacters_;
}

}  // namespace tavrix
