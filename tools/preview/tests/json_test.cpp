/*
 * Holds the JSON reader and writer to fixed texts, mostly by reading a text and looking at the
 * value, the text written back or the error. Values go through readJson and writeJson, and
 * malformed text has to end in a JsonSyntaxError whose message is matched in part. The tests share
 * no state, so their order does not matter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "json_reader.h"
#include "json_writer.h"

namespace preview {
namespace {

// The comparison is by characters, so the texts use the writer's own layout: a space after each
// comma and colon, keys in the order read ("z" before "a"), and 1.0 with its fraction.
TEST(JsonTest, ReadsAndWritesBackEveryKindOfValue) {
  // Each text is written back exactly as it reads.
  const char* const texts[] = {
      "null",
      "true",
      "[1, -1, 0, 9223372036854775807, -9223372036854775808]",
      "[1.0, -0.5, 1e+300, 2.5e-08, 0.1]",
      R"({"status": "loading...", "n": 2, "list": [], "map": {}})",
      R"({"z": 1, "a": 2})",
      R"("quote \" backslash \\ newline \n tab \t bell \u0007")",
      "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x99\x82\"",
  };
  for (const char* text : texts) {
    EXPECT_EQ(writeJson(readJson(text)), text);
  }
}

// A fraction or an exponent makes a double even when the value is whole: 2e3 is 2000 but no
// integer, while -0 stays one.
TEST(JsonTest, KeepsIntegersAndDoublesApart) {
  JsonValue value = readJson("[1, 1.0, 2e3, -0, 9223372036854775808.0]");
  const JsonArray& items = value.asArray();
  EXPECT_TRUE(items[0].isInteger());
  EXPECT_TRUE(items[1].isDouble());
  EXPECT_TRUE(items[2].isDouble());
  EXPECT_EQ(items[2].asNumber(), 2000);
  EXPECT_TRUE(items[3].isInteger());
  EXPECT_TRUE(items[4].isDouble());
}

TEST(JsonTest, DecodesEscapesAndSurrogatePairs) {
  // The pair d83d, de42 joins into U+1F642, the four bytes F0 9F 99 82.
  EXPECT_EQ(readJson(R"("\u00e9\ud83d\ude42\/\b\f\r")").asString(),
            "\xC3\xA9\xF0\x9F\x99\x82/\b\f\r");
}

TEST(JsonTest, RefusesMalformedTextWithItsPlace) {
  struct Case {
    std::string text;
    std::string message;
  };
  // Columns count from 1: in "[1 2]" the 2 stands at column 4. In "[01]" the 0 is already a whole
  // number, so the complaint is about the 1 after it.
  const Case cases[] = {
      {"", "line 1, column 1: unexpected end of the document"},
      {"{\"a\": 1,\n  }", "line 2, column 3: expected a key in double quotes"},
      {"[1 2]", "line 1, column 4: expected ',' or ']'"},
      {"{\"a\" 1}", "line 1, column 6: expected ':' after the key"},
      {"{\"a\": 1, \"a\": 2}", "line 1, column 10: the key \"a\" appears twice"},
      {"[01]", "line 1, column 3: expected ',' or ']'"},
      {"[1.]", "expected a digit after '.'"},
      {"[-]", "expected a digit"},
      {"[1e]", "expected a digit in the exponent"},
      {"9223372036854775808", "line 1, column 1: the integer does not fit in 64 bits"},
      {"1e999", "the number is out of range"},
      {"[tru]", "line 1, column 2: expected a value"},
      {"\"open", "the text has no closing"},
      {"\"tab\there\"", "a control character inside a text"},
      {R"("\x")", "unknown escape in a text"},
      {R"("\u12")", "expected four hexadecimal digits"},
      {R"("\ud83d")", "a high surrogate escape without its pair"},
      {R"("\ude42")", "a lone low surrogate escape"},
      {"\"\xC3\"", "not valid UTF-8"},
      {"\"\xC0\xAF\"", "not valid UTF-8"},
      {"\"\xED\xA0\x80\"", "not valid UTF-8"},
      {"\"\xF4\x90\x80\x80\"", "not valid UTF-8"},
      {"{} {}", "line 1, column 4: unexpected text after the end of the document"},
      {std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']'),
       "arrays and objects nest too deep"},
  };
  for (const Case& c : cases) {
    try {
      readJson(c.text);
      ADD_FAILURE() << "read without complaint: " << c.text;
    } catch (const JsonSyntaxError& error) {
      EXPECT_THAT(error.what(), ::testing::HasSubstr(c.message)) << c.text;
    }
  }
  // Exactly kMaxJsonDepth levels are still read; the last case above has one more and is refused.
  std::string deepest = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
  EXPECT_NO_THROW(readJson(deepest));
}

TEST(JsonTest, WritesWhatJsonHasNoWordsForReadably) {
  JsonArray values{JsonValue(std::numeric_limits<double>::quiet_NaN()),
                   JsonValue(-std::numeric_limits<double>::infinity()),
                   JsonValue(std::string("bad \xFF byte\x7F")), JsonValue(3.0)};
  EXPECT_EQ(writeJson(values), "[NaN, -Infinity, \"bad \xEF\xBF\xBD byte\\u007f\", 3.0]");
}

}  // namespace
}  // namespace preview
