// Translation for a chunk of a source read on a thread of its own: the same units the translator
// gives, without its messages and without touching its lists. What would need either ends the
// chunk's reading instead, and the source is read again from the start on one thread.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "text_run8.h"

namespace tavrix {

class Translator;

// Thrown inside a chunk's reading where the run would stop or a message would come; caught by
// the chunk's thread.
struct ChunkStop {};

// The 8-bit side: the font codes, a byte without a code ends the chunk.
class ChunkBytes {
 public:
  explicit ChunkBytes(const FontCodes* codes) : codes_(codes) {}
  const FontCodes* fontCodes() const { return codes_; }
  char16_t translateByte(std::uint8_t byte, std::string_view, bool netuiKey) const {
    if (byte < 0x80 || codes_ == nullptr || netuiKey) return byte;
    const std::uint8_t code = (*codes_)[byte - 0x80];
    if (code == 0) throw ChunkStop{};
    return code;
  }

 private:
  const FontCodes* codes_;
};

// The 16-bit side: each character's glyph from the metrics (Translator::glyphOf, which the reading
// threads may share), kept in a table of the chunk's own, and the characters in the order the
// chunk first looked them up, for the translator's lists.
class ChunkGlyphs {
 public:
  explicit ChunkGlyphs(const Translator& translator);
  const char16_t* knownGlyphs() const { return known_.data(); }
  char16_t lookupJapanese(char16_t character);
  const std::vector<char16_t>& firstLookedUp() const { return firstLookedUp_; }

 private:
  const Translator& translator_;
  std::vector<char16_t> known_;  // by character: its glyph, 0 before its first lookup
  std::vector<char16_t> firstLookedUp_;
};

}  // namespace tavrix
