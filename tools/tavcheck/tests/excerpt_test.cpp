// The source line under a finding: the characters as the code page or UTF-16 has them, and the
// caret under the column whatever stands before it.
#include "excerpt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check_fixture.h"

namespace tavcheck {
namespace {

// Turns the bytes of a source into SourcePlaces, asks excerptOf for one place and compares the two
// lines it gives: the source line behind its number, and a caret line with the same gutter. The
// tests fix how columns become screen cells, how long lines are cut and which characters take two
// cells.
std::string excerpt(const std::string& source, bool wide, std::size_t line, std::size_t column,
                    CodePage page = CodePage::windows1252) {
  return excerptOf(SourcePlaces(std::vector<std::uint8_t>(source.begin(), source.end()), wide),
                   {line, column}, page);
}

TEST(ExcerptTest, TheCaretStandsUnderTheColumn) {
  struct Case {
    std::string name;
    std::string source;
    bool wide;
    std::size_t line;
    // Counted from 1, in bytes for a byte source and in 16-bit units for a wide one, so a
    // surrogate pair takes two columns.
    std::size_t column;
    CodePage page;
    std::string expected;
  };
  // The caret's indent counts cells, not columns. With two kanji before column 7, four narrow
  // characters and two wide ones give 4 + 2 * 2 = 8 cells. With the emoji, column 9 also lies
  // behind 4 + 2 + 1 + 1 = 8 cells, as its two units make one wide character. A tab is copied into
  // the caret line, so both lines jump to the same stop.
  const Case cases[] = {
      {"first_column", "[A] x\n[B] y", false, 2, 1, CodePage::windows1252,
       "    2 | [B] y\n      | ^\n"},
      {"tabs_are_copied", "[A] a\tb]", false, 1, 8, CodePage::windows1252,
       "    1 | [A] a\tb]\n      |      \t ^\n"},
      {"latin_bytes", "[A] caf\xE9 \x80]", false, 1, 11, CodePage::windows1252,
       "    1 | [A] café €]\n      |           ^\n"},
      {"cyrillic_bytes", "[A] \xCF\xF0\xE8]", false, 1, 8, CodePage::windows1251,
       "    1 | [A] При]\n      |        ^\n"},
      {"control_and_unassigned_bytes", "[A] \x01\x81]", false, 1, 7, CodePage::windows1252,
       "    1 | [A] \xEF\xBF\xBD\xEF\xBF\xBD]\n      |       ^\n"},
      {"carriage_return_left_out", "[A] x\r\n[B] y]\r\n", false, 2, 6, CodePage::windows1252,
       "    2 | [B] y]\n      |      ^\n"},
      {"behind_the_end_of_the_line", "[A] x\n[B", false, 2, 3, CodePage::windows1252,
       "    2 | [B\n      |   ^\n"},
      {"wide_characters_take_two_cells", utf16(u"[A] \u8A00\u8A9E]"), true, 1, 7,
       CodePage::windows1252, "    1 | [A] \xE8\xA8\x80\xE8\xAA\x9E]\n      |         ^\n"},
      {"a_pair_of_units_is_one_character", utf16(u"[A] \U0001F389 x]"), true, 1, 9,
       CodePage::windows1252, "    1 | [A] \xF0\x9F\x8E\x89 x]\n      |         ^\n"},
      {"line_numbers_wider_than_the_gutter", std::string(123456, '\n') + "]", false, 123457, 1,
       CodePage::windows1252, "123457 | ]\n       | ^\n"},
      {"no_such_line", "[A] x", false, 2, 1, CodePage::windows1252, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(excerpt(c.source, c.wide, c.line, c.column, c.page), c.expected) << c.name;
  }
}

TEST(ExcerptTest, ALongLineIsShownAroundTheColumn) {
  const std::string line = "[A] " + std::string(200, 'x') + "]" + std::string(200, 'y');
  // The "]" is at column 4 + 200 + 1 = 205. The window holds 160 characters, 80 before it, itself
  // and 79 behind.
  const std::string shown = excerpt(line, false, 1, 205);
  const std::size_t end = shown.find('\n');
  const std::string text = shown.substr(0, end);
  const std::string marks = shown.substr(end + 1);
  EXPECT_EQ(text, "    1 | ..." + std::string(80, 'x') + "]" + std::string(79, 'y') + "...");
  // Four spaces follow the bar: the usual one and three for the "..." that opens the cut line.
  EXPECT_EQ(marks, "      |    " + std::string(80, ' ') + "^\n");
  // Near the start nothing is cut before the line.
  EXPECT_EQ(excerpt(line, false, 1, 2).substr(0, 12), "    1 | [A] ");
}

TEST(ExcerptTest, WideCharactersAreTheEastAsianOnes) {
  EXPECT_EQ(displayWidth(U'a'), 1);
  EXPECT_EQ(displayWidth(U'é'), 1);
  EXPECT_EQ(displayWidth(U'Ж'), 1);
  EXPECT_EQ(displayWidth(U'あ'), 2);
  EXPECT_EQ(displayWidth(U'嵐'), 2);
  EXPECT_EQ(displayWidth(U'［'), 2);  // the full-width bracket that a 16-bit source may use
  EXPECT_EQ(displayWidth(U'ｱ'), 1);   // half-width kana
}

}  // namespace
}  // namespace tavcheck
