/*
 * Checks the characters that two code pages give for a byte, and the UTF-8 bytes written for a
 * character, against tables of expected values. The bytes of both font maps then go through the
 * same lookups, where kNoCharacter marks a byte without a character.
 */
#include "code_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "translation.h"

namespace tavrix {
namespace {

TEST(CodePages, BytesStandForTheCharactersOfTheirCodePage) {
  struct Case {
    std::uint8_t byte;
    char32_t latin;
    char32_t cyrillic;
  };
  // 0x81 has a character only in the Cyrillic page and 0x98 only in the Latin one, so exchanged
  // lookups would fail here.
  const Case cases[] = {
      {'A', U'A', U'A'},          {0x7E, U'~', U'~'}, {0x80, U'€', U'Ђ'},
      {0x81, kNoCharacter, U'Ѓ'}, {0x88, U'ˆ', U'€'}, {0x98, U'˜', kNoCharacter},
      {0x9F, U'Ÿ', U'џ'},         {0xA8, U'¨', U'Ё'}, {0xB8, U'¸', U'ё'},
      {0xB9, U'¹', U'№'},         {0xC0, U'À', U'А'}, {0xE9, U'é', U'й'},
      {0xFF, U'ÿ', U'я'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(windows1252(c.byte), c.latin) << int{c.byte};
    EXPECT_EQ(windows1251(c.byte), c.cyrillic) << int{c.byte};
  }
}

TEST(CodePages, EveryByteOfTheMapsIsACharacter) {
  for (const FontMapEntry& entry : latinMap()) {
    EXPECT_NE(windows1252(entry.byte), kNoCharacter) << int{entry.byte};
  }
  for (const FontMapEntry& entry : cyrillicMap()) {
    EXPECT_NE(windows1251(entry.byte), kNoCharacter) << int{entry.byte};
  }
}

TEST(CodePages, CharactersAreWrittenInUtf8) {
  struct Case {
    char32_t character;
    std::string utf8;
  };
  // The rows stand on both sides of each change of length: 0x7F takes one byte and 0x80 two, 0x7FF
  // two and 0x800 three, 0xFFFF three and 0x10000 four.
  const Case cases[] = {
      {U'A', "A"},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {U'é', "\xC3\xA9"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {U'嵐', "\xE5\xB5\x90"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
      // No characters: written as kNoCharacter.
      {0xD800, "\xEF\xBF\xBD"},
      {0xDFFF, "\xEF\xBF\xBD"},
      {0x110000, "\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    // Text already there must stay in front of the new bytes.
    std::string text = "x";
    appendUtf8(text, c.character);
    EXPECT_EQ(text, "x" + c.utf8) << std::hex << static_cast<std::uint32_t>(c.character);
  }
}

}  // namespace
}  // namespace tavrix
