// Character translation: the Latin and Cyrillic maps for 8-bit sources, the Japanese metrics
// lookup for 16-bit sources, and the lists of used and missing characters.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "blocks.h"
#include "character_list.h"
#include "diagnostics.h"
#include "metrics_file.h"
#include "run_options.h"
#include "text_run8.h"

namespace tavrix {

inline constexpr std::size_t kCharacterList = 5500;

// One entry of a font map: a source byte from 0x80 up and the game font's code for it.
struct FontMapEntry {
  std::uint8_t byte;
  std::uint8_t fontCode;
};

// The maps of 8-bit sources in byte order: the Latin map (52 entries, Windows code page 1252)
// and the Cyrillic map used with "-r" (66 entries, Windows code page 1251).
std::span<const FontMapEntry> latinMap();
std::span<const FontMapEntry> cyrillicMap();

class Translator {
 public:
  Translator(const RunOptions& options, Diagnostics& diagnostics, Blocks& blocks);

  // `key` is the current key (for the message); `netuiKey` says it begins with "netui".
  char16_t translateByte(std::uint8_t byte, std::string_view key, bool netuiKey);
  // The codes translateByte gives the bytes from 0x80 up outside "netui" keys, 0 where it stops
  // the run; none when bytes are not translated.
  const FontCodes* fontCodes() const;

  void clearMetrics();
  void readMetrics(const std::string& path);  // errors 73 to 76
  char16_t lookupJapanese(char16_t unit) {
    // A character with a glyph that is listed already, while the list has room: nothing to note.
    if (!knownGlyph_.empty()) {
      if (const char16_t glyph = knownGlyph_[unit]; glyph != 0) return glyph;
    }
    return lookupAndList(unit);
  }

  // The glyph that lookupJapanese gives the character, without listing it. It reads only the
  // index of the metrics, which nothing changes while a source is read, so the threads that read
  // a body in chunks may call it while the filing looks characters up and lists them.
  char16_t glyphOf(char16_t unit) const { return glyphAt(positionOf(unit)); }
  // Whether this many characters more, none of them listed yet, can be looked up without the
  // list of used characters filling up (when every further lookup stops the run).
  bool listsHaveRoomFor(std::size_t characters) const {
    const std::size_t used = usedCharacters_ ? usedCharacters_->size() : 0;
    return used + characters < kCharacterList;
  }

  // Forgets every lookup: the lists as they were before the first, the metrics kept.
  void forgetLookups();

  // The glyphs that lookupJapanese answers without a look at the lists, by character, 0 where it
  // has to look; none while it has to look for every character.
  const char16_t* knownGlyphs() const { return knownGlyph_.empty() ? nullptr : knownGlyph_.data(); }

  const std::vector<MetricsRecord>& metrics() const;
  // Created at their first use; written by the side reports.
  const std::optional<CharacterList>& usedCharacters() const;
  const std::optional<CharacterList>& missingCharacters() const;

 private:
  static constexpr std::uint16_t kNoPosition = 0xFFFF;

  // The position of the character's first metrics record, kNoPosition where there is none, and
  // the glyph for such a position: 32 behind the position, 32 without one.
  std::uint16_t positionOf(char16_t unit) const {
    return positionOfCode_.empty() ? kNoPosition : positionOfCode_[unit];
  }
  static char16_t glyphAt(std::uint16_t position) {
    return position == kNoPosition ? char16_t{32} : static_cast<char16_t>(position + 32);
  }
  char16_t lookupAndList(char16_t unit);
  void buildIndex();
  // Lists the character once; a full list stops the run, also for a character listed already.
  void listCharacter(std::optional<CharacterList>& list, char16_t character);

  const RunOptions& options_;
  Diagnostics& diagnostics_;
  Blocks& blocks_;
  std::vector<MetricsRecord> metrics_;
  // Position of the first record of each code, kNoPosition when none; empty without records.
  // Written only by readMetrics and clearMetrics, before a compile reads its source: glyphOf
  // relies on it staying as it is while the source is read.
  std::vector<std::uint16_t> positionOfCode_;
  std::optional<CharacterList> usedCharacters_;
  std::optional<CharacterList> missingCharacters_;
  // The font code of each character that has a glyph and is listed as used, 0 for the others;
  // empty once the list of used characters is full, when every lookup stops the run.
  std::vector<char16_t> knownGlyph_;
};

}  // namespace tavrix
