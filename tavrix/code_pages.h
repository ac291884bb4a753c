// The Windows code pages that 8-bit sources are written in: the character each byte stands for,
// and the UTF-8 the tools write a character in. The compiler itself needs only the font codes of
// its maps (translation.h); the tools show the characters, a checker the lines of a source and a
// dump the texts of a compiled file.
#pragma once

#include <cstdint>
#include <string>

namespace tavrix {

inline constexpr char32_t kNoCharacter = 0xFFFD;

// Windows-1252, the Latin map's code page; kNoCharacter for the five bytes it leaves unassigned.
char32_t windows1252(std::uint8_t byte);
// Windows-1251, the Cyrillic map's code page ("-r"); kNoCharacter for 0x98, which it leaves out.
char32_t windows1251(std::uint8_t byte);

// Appends the UTF-8 bytes of `c` to `text`; those of kNoCharacter for a surrogate or a value above
// U+10FFFF, which are no characters.
void appendUtf8(std::string& text, char32_t c);

}  // namespace tavrix
