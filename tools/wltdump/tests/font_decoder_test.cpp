/*
 * Checks FontDecoder in both directions of trust: known codes must give the right character and
 * unknown ones none, while broken or unreadable metrics must end in FormatError. The last test
 * passes a decoder to readableText and compares the result with the text shown without one.
 */
#include "font_decoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "wlt_file.h"
#include "wlt_print.h"

namespace wltdump {
namespace {

TEST(FontDecoder, ReversesTheLatinAndCyrillicMaps) {
  const FontDecoder latin = FontDecoder::latin();
  EXPECT_EQ(latin.character(158), U'é');
  EXPECT_EQ(latin.character(173), U'Ñ');
  EXPECT_EQ(latin.character(94), U'¡');  // the font's glyph, not "^"
  EXPECT_EQ(latin.character(95), U'°');  // shared with "º"; the first wins
  EXPECT_EQ(latin.character(u'A'), U'A');
  EXPECT_FALSE(latin.character(200).has_value());

  const FontDecoder cyrillic = FontDecoder::cyrillic();
  EXPECT_EQ(cyrillic.character(211), U'й');
  EXPECT_EQ(cyrillic.character(177), U'Ё');
  EXPECT_EQ(cyrillic.character(u'~'), U'~');
  EXPECT_FALSE(cyrillic.character(158).has_value());
}

TEST(FontDecoder, ReadsGlyphPositionsFromMetrics) {
  // The record's position alone sets the code: record 1 holds 12354 (あ), so code 33 gives あ. The
  // other four numbers don't affect the result.
  std::istringstream metrics(
      "METRICS1 gothic24 5\r\n32 6 24 0 -2\r\n12354 24 24 0 -3\r\n"
      "12356 24 24 0 -3\r\n");
  const FontDecoder japanese = FontDecoder::japanese(metrics);
  EXPECT_EQ(japanese.character(32), U' ');
  EXPECT_EQ(japanese.character(33), U'あ');
  EXPECT_EQ(japanese.character(34), U'い');
  EXPECT_FALSE(japanese.character(35).has_value());
  EXPECT_FALSE(japanese.character(u'A').has_value());  // ASCII is looked up like any other
}

TEST(FontDecoder, RefusesBrokenMetrics) {
  // Records count from 0 and take five numbers each. In the fourth case 32 1 2 3 4 fills record 0,
  // so "1a" belongs to record 1; the last case stops after four numbers of record 0.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"", "does not begin with METRICS1"},
      {"METRICS2 x 5", "does not begin with METRICS1"},
      {"METRICS1 x 6 1 2 3 4 5", "the third word is not 5"},
      {"METRICS1 x 5 32 1 2 3 4 1a 1 2 3 4", "record 1 holds the word \"1a\""},
      {"METRICS1 x 5 32 1 2 3", "ends inside record 0"},
  };
  for (const auto& [text, message] : cases) {
    std::istringstream metrics(text);
    try {
      FontDecoder::japanese(metrics);
      ADD_FAILURE() << text << ": accepted";
    } catch (const FormatError& error) {
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos)
          << text << ": " << error.what();
    }
  }
}

TEST(FontDecoder, RefusesMetricsThatCannotBeRead) {
  // A folder opens as a stream here, but every read of it fails.
  std::ifstream folder(::testing::TempDir());
  if (!folder) GTEST_SKIP() << "a folder does not open as a stream here";
  EXPECT_THROW(FontDecoder::japanese(folder), FormatError);
}

TEST(ReadableText, ShowsDecodedCharactersOutsideTokens) {
  Block block;
  // The length of 10 leaves out the closing zero. Code 158 becomes é outside the token but stays
  // {158} between the tildes; 200 has no Latin character. The brace is written as {123} so that it
  // can't be mistaken for the start of a code.
  block.units = {u'c', u'a', u'f', 158, u' ', u'~', 158, u'~', 200, u'{', 0};
  Key key;
  key.textLength = 10;
  const FontDecoder latin = FontDecoder::latin();
  EXPECT_EQ(readableText(block, key, &latin), "caf\xC3\xA9 ~{158}~{200}{123}");
  EXPECT_EQ(readableText(block, key), "caf{158} ~{158}~{200}{123}");
}

}  // namespace
}  // namespace wltdump
