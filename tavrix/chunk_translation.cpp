#include "chunk_translation.h"

#include "translation.h"

namespace tavrix {

ChunkGlyphs::ChunkGlyphs(const Translator& translator)
    : translator_(translator), known_(0x10000, 0) {}

char16_t ChunkGlyphs::lookupJapanese(char16_t character) {
  // Every glyph is 32 or more, so 0 in the table means "not looked up yet".
  const char16_t glyph = translator_.glyphOf(character);
  known_[character] = glyph;
  firstLookedUp_.push_back(character);
  return glyph;
}

}  // namespace tavrix
