// The run of an 8-bit text that the reader copies in one go: everything up to a character that
// changes the reader's state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tavrix {

struct TildeState;

// The font code of each byte from 0x80 up; 0 where the byte has none.
using FontCodes = std::array<std::uint8_t, 128>;

// Copies the text from `in` (with `left` bytes to go) to `out`, which lies at or before `in`, and
// answers how many bytes it took; each makes one unit. It takes the characters that a text holds
// as they stand (ASCII but white space, the structure characters and the zero byte), a blank
// followed by one of those or by "~" or a byte from 0x80 up, "~" (which enters or leaves a token
// and is kept), and the bytes from 0x80 up that `codes` has a code for, which become it (with no
// `codes` they stay). The tilde state follows as the reader's own would, character by character.
// It stops in front of anything else: white space that is not such a blank, "[", "]", "{", "}",
// the zero byte, and a byte without a code, which the reader's slower path takes.
std::size_t copyTextRun8(const std::uint8_t* in, std::size_t left, std::uint8_t* out,
                         const FontCodes* codes, TildeState& tilde);

}  // namespace tavrix
