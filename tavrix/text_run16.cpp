#include "text_run16.h"

#include <array>
#include <bit>
#include <cstring>

#include "body_encoding.h"
#include "chunk_translation.h"
#include "source_reader.h"
#include "translation.h"

namespace tavrix {
namespace {

// The characters that a text takes as they stand, one flag for each unit: everything but white
// space, the structure characters, "~" and the zero unit. One look at a table without a branch
// on the range: texts mix ASCII with the rest in no order that a predictor could learn.
constexpr std::array<bool, 0x10000> makePlain() {
  std::array<bool, 0x10000> plain{};
  for (std::size_t c = 1; c < plain.size(); ++c) plain[c] = true;
  for (const char c : {' ', '\t', '\n', '\r', '[', ']', '{', '}', '~'}) {
    plain[static_cast<std::size_t>(c)] = false;
  }
  return plain;
}
constexpr std::array<bool, 0x10000> kPlain = makePlain();

// Units are loaded and stored whole where the machine's order is theirs.
char16_t characterAt(const std::uint8_t* in, std::size_t index) {
  char16_t unit;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&unit, in + 2 * index, sizeof unit);
  } else {
    unit = static_cast<char16_t>(in[2 * index] | in[2 * index + 1] << 8);
  }
  return reading::foldedUnit(unit);
}

bool plain(char16_t c) { return kPlain[c]; }

void put(std::uint8_t* out, std::size_t index, char16_t unit) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out + 2 * index, &unit, sizeof unit);
  } else {
    out[2 * index] = static_cast<std::uint8_t>(unit & 0xFF);
    out[2 * index + 1] = static_cast<std::uint8_t>(unit >> 8);
  }
}

}  // namespace

template <typename Glyphs>
std::size_t copyTextRun16(const std::uint8_t* in, std::size_t left, std::uint8_t* out,
                          Glyphs& lookup, TildeState& tilde) {
  // Everything the loop reads is held in locals: its stores of bytes might change any memory, as
  // far as the compiler knows, and would make it load all of it again for every unit.
  std::size_t n = 0;
  if (tilde.inside) {
    std::size_t counted = 0;
    for (; n < left; ++n) {
      const char16_t c = characterAt(in, n);
      if (plain(c)) {
        ++counted;
      } else if (c != u' ' || n + 1 == left || !plain(characterAt(in, n + 1))) {
        break;
      }
      put(out, n, c);
    }
    tilde.count += counted;
    return n;
  }
  const char16_t* glyphs = lookup.knownGlyphs();
  for (; n < left; ++n) {
    const char16_t c = characterAt(in, n);
    if (!plain(c)) {
      if (c != u' ' || n + 1 == left || !plain(characterAt(in, n + 1))) break;
      put(out, n, c);
      continue;
    }
    char16_t glyph = glyphs ? glyphs[c] : 0;
    if (glyph == 0) {
      glyph = lookup.lookupJapanese(c);
      glyphs = lookup.knownGlyphs();  // none once the list of used characters is full
    }
    put(out, n, glyph);
  }
  return n;
}

template std::size_t copyTextRun16(const std::uint8_t*, std::size_t, std::uint8_t*, Translator&,
                                   TildeState&);
template std::size_t copyTextRun16(const std::uint8_t*, std::size_t, std::uint8_t*, ChunkGlyphs&,
                                   TildeState&);

}  // namespace tavrix
