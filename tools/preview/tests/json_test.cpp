/*
 * Checks the JSON reader and writer against each other and against fixed texts. Valid texts must
 * survive reading and writing unchanged, and malformed ones must throw a JsonSyntaxError with a
 * plain message and an offset. positionIn turns such an offset into the line and column that a
 * person would look for. The reader also notes where keys and values began, which lets later
 * messages point into the text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "json_reader.h"
#include "json_writer.h"

namespace preview {
namespace {

// Exact equality pins the writer's style as well: a space after commas and colons, keys in their
// written order ("z" before "a"), and the shape of exponents. The integers include both ends of
// the 64-bit range, where a detour through a double would lose digits.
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

TEST(JsonTest, KeepsIntegersAndDoublesApart) {
  // A fraction or an exponent makes a number a double, even when its value is whole: 2e3 is the
  // double 2000, while -0 is an integer. The last item is one above the largest 64-bit integer and
  // is accepted because of its ".0"; without it the reader refuses the number, as a case further
  // down shows.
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
  // The two surrogates join into one character: 0x10000 + (0x3D << 10) + 0x242 = 0x1F642, which
  // takes four bytes in UTF-8. The escaped slash is read as a plain one.
  EXPECT_EQ(readJson(R"("\u00e9\ud83d\ude42\/\b\f\r")").asString(),
            "\xC3\xA9\xF0\x9F\x99\x82/\b\f\r");
}

TEST(JsonTest, RefusesMalformedTextInPlainWordsWithItsPlace) {
  struct Case {
    std::string text;
    // Line and column both count from 1.
    TextPosition at;
    std::string message;
  };
  const Case cases[] = {
      {"", {1, 1}, "the document ends before its value does (is a ']' or '}' missing?)"},
      {"[1,\n [2", {2, 4}, "the document ends before its value does"},
      {"{\"a\": 1,\n  }", {2, 3}, "a comma with no member after it (remove the last comma)"},
      {"[1, 2, ]", {1, 8}, "a comma with no value after it (remove the last comma)"},
      {"{\"a\": }", {1, 7}, "expected a value"},
      {"[1 2]", {1, 4}, "expected ',' or ']' after a value (is a comma missing?)"},
      {"{\"a\": 1 \"b\": 2}", {1, 9}, "expected ',' or '}' after a member (is a comma missing?)"},
      {"{\"a\" 1}", {1, 6}, "expected ':' after the key"},
      {"{a: 1}", {1, 2}, "expected a key in double quotes"},
      {"{\"a\": 1, \"a\": 2}", {1, 10}, "the key \"a\" appears twice"},
      {"['a']", {1, 2}, "a text in single quotes: JSON writes texts in double quotes"},
      {"[1, // one\n 2]", {1, 5}, "a comment: JSON has none"},
      {"[01]", {1, 3}, "expected ',' or ']'"},
      {"[1.]", {1, 4}, "expected a digit after '.'"},
      {"[-]", {1, 3}, "expected a digit"},
      {"[1e]", {1, 4}, "expected a digit in the exponent"},
      {"9223372036854775808", {1, 1}, "the integer does not fit in 64 bits"},
      {"1e999", {1, 1}, "the number is out of range"},
      {"[tru]", {1, 2}, "expected a value"},
      // A text left open ends its line: the place is where it began, not the end of the file.
      {"[\"open,\n \"next\"]", {1, 2}, "unterminated string"},
      {"  \"open", {1, 3}, "unterminated string"},
      {"\"tab\there\"", {1, 5}, "a tab inside a text (write it as \\t)"},
      {"\"bell\x07\"", {1, 6}, "a control character inside a text (write it as \\u0007)"},
      {R"("\x")", {1, 2}, "an unknown escape \\x in a text (write a backslash as \\\\)"},
      {"\"\\", {1, 2}, "a backslash that escapes nothing"},
      {R"("\u12")", {1, 6}, "expected four hexadecimal digits"},
      {R"("\ud83d")", {1, 2}, "a high surrogate escape without its pair"},
      {R"("\ude42")", {1, 2}, "a lone low surrogate escape"},
      // Columns count characters, not bytes.
      {"[\"\xC3\xA9\xF0\x9F\x99\x82\", x]", {1, 8}, "expected a value"},
      {"\"\xC3\"", {1, 2}, "not valid UTF-8"},
      {"\"\xC0\xAF\"", {1, 2}, "not valid UTF-8"},
      {"\"\xED\xA0\x80\"", {1, 2}, "not valid UTF-8"},
      {"\"\xF4\x90\x80\x80\"", {1, 2}, "not valid UTF-8"},
      {"{} {}", {1, 4}, "more text after the end of the document's value"},
      {std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']'),
       {1, kMaxJsonDepth + 1},
       "arrays and objects nest too deep"},
  };
  for (const Case& c : cases) {
    try {
      readJson(c.text);
      ADD_FAILURE() << "read without complaint: " << c.text;
    } catch (const JsonSyntaxError& error) {
      // A case may give just the start of a message, since a part is enough to match.
      EXPECT_THAT(error.what(), ::testing::HasSubstr(c.message)) << c.text;
      const TextPosition at = positionIn(c.text, error.offset());
      EXPECT_EQ(at.line, c.at.line) << c.text;
      EXPECT_EQ(at.column, c.at.column) << c.text;
    }
  }
  // Exactly kMaxJsonDepth levels are still read, so together with the case one level deeper this
  // fixes the limit from both sides.
  std::string deepest = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
  EXPECT_NO_THROW(readJson(deepest));
}

TEST(JsonTest, EveryValueKeepsItsPlaceAndItsKeys) {
  const JsonValue document = readJson("{\n  \"steps\": [ 1,\n    \"two\" ] }");
  // The pointer leads into the document, which must therefore outlive it.
  const JsonValue* steps = document.find("steps");
  ASSERT_NE(steps, nullptr);
  EXPECT_EQ(positionIn("{\n  \"steps\": [ 1,\n    \"two\" ] }", steps->place.key),
            (TextPosition{2, 3}));
  // The place of a value is its first character, here the opening bracket; for "two" below it is
  // the opening quote.
  EXPECT_EQ(steps->place.value, 13u);
  EXPECT_EQ(steps->asArray()[1].place.value, 22u);
  // A place is no part of the value.
  EXPECT_EQ(readJson(" [1]"), readJson("[1]"));
}

TEST(JsonTest, WritesWhatJsonHasNoWordsForReadably) {
  // JSON has no form for the first two values, so they are written as words. The byte FF is not
  // valid UTF-8 and becomes the replacement character U+FFFD, 7F is escaped, and 3.0 keeps its
  // ".0" so that it would read back as a double.
  JsonArray values{JsonValue(std::numeric_limits<double>::quiet_NaN()),
                   JsonValue(-std::numeric_limits<double>::infinity()),
                   JsonValue(std::string("bad \xFF byte\x7F")), JsonValue(3.0)};
  EXPECT_EQ(writeJson(values), "[NaN, -Infinity, \"bad \xEF\xBF\xBD byte\\u007f\", 3.0]");
}

}  // namespace
}  // namespace preview
