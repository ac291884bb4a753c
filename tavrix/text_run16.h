// The run of a 16-bit text that the reader copies in one go: everything up to a character that
// changes the reader's state.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tavrix {

struct TildeState;

// Copies the text from `in` (little-endian units, `left` of them to go) to `out`, which lies at or
// before `in`, and answers how many units it took. It takes the characters that a text holds as
// they stand (everything but white space, the structure characters, "~" and the zero unit; the
// full-width "!" to "}" but "/" read as their ASCII forms) and a blank followed by one of those.
// Outside a token each character becomes its glyph and the blank stays; inside a token all stay
// as they are and are counted. It stops in front of anything else, which the reader's slower path
// takes. `Glyphs` answers a character's glyph: `knownGlyphs()` is a table by character (0 where it
// must be asked, or none), and `lookupJapanese(c)` asks it, noting the character and perhaps
// stopping the run. It is made for the translator and for a chunk of a source read on a thread.
template <typename Glyphs>
std::size_t copyTextRun16(const std::uint8_t* in, std::size_t left, std::uint8_t* out,
                          Glyphs& glyphs, TildeState& tilde);

}  // namespace tavrix
