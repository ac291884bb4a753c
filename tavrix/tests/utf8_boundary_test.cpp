#include "utf8_boundary.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrix {
namespace {

// A write to a console ends where a character ends; the start of one cut by the end waits.
TEST(Utf8Boundary, LeavesACharacterCutByTheEndForTheNextWrite) {
  const struct {
    std::string bytes;
    std::size_t whole;
  } cases[] = {
      {"", 0},
      {"abc", 3},
      {"\xD1\x80", 2},       // "р", whole
      {"a\xD1", 1},          // its first byte alone
      {"a\xE3\x81", 1},      // two of the three bytes of "あ"
      {"a\xE3\x81\x82", 4},  // "あ", whole
      {"\xF0\x9F\x98", 0},   // three of the four bytes of an emoji
      {"\xF0\x9F\x98\x80z", 5},
      {"\xE9t\xE9", 2},     // Windows-1252 bytes: the last may begin a character
      {"\x80\x80", 2},      // continuation bytes alone
      {"\xC3\xA9\x80", 3},  // a stray continuation behind a whole character
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wholeCharactersLength(c.bytes), c.whole) << testing::PrintToString(c.bytes);
  }
}

}  // namespace
}  // namespace tavrix
