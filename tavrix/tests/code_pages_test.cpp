#include "code_pages.h"

#include <gtest/gtest.h>

#include "translation.h"

namespace tavrix {
namespace {

TEST(CodePages, BytesStandForTheCharactersOfTheirCodePage) {
  struct Case {
    std::uint8_t byte;
    char32_t latin;
    char32_t cyrillic;
  };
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

}  // namespace
}  // namespace tavrix
