// UTF-8 as the module checks and cuts it.
#include "bridge/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace sdkui {
namespace {

TEST(Utf8TextTest, ASequenceIsWholeAndValidOrHasNoLength) {
  const std::pair<std::string_view, size_t> cases[] = {
      {"a", 1},
      {"\xC3\xA9x", 2},
      {"\xE2\x82\xAC", 3},
      {"\xF0\x9F\x98\x80", 4},
      {"\xF4\x8F\xBF\xBF", 4},  // U+10FFFF, the last
      {"\x80", 0},              // a continuation byte alone
      {"\xC3", 0},              // cut short
      {"\xE2\x82", 0},
      {"\xC3(", 0},
      {"\xC0\xAF", 0},  // overlong
      {"\xE0\x80\xAF", 0},
      {"\xF0\x80\x80\xAF", 0},
      {"\xED\xA0\x80", 0},  // a surrogate
      {"\xF4\x90\x80\x80", 0},
      {"\xF8\x88\x80\x80\x80", 0},
  };
  for (const auto& [text, length] : cases) EXPECT_EQ(utf8SequenceLength(text), length) << text;
}

TEST(Utf8TextTest, APrefixNeverCutsACharacter) {
  const std::string_view euro = "ab\xE2\x82\xAC";  // 2 + 3 bytes
  const std::tuple<std::string_view, size_t, std::string_view> cases[] = {
      {euro, 10, euro},
      {euro, 5, euro},
      {euro, 4, "ab"},
      {euro, 3, "ab"},
      {euro, 2, "ab"},
      {euro, 1, "a"},
      {euro, 0, ""},
      {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 7, "\xF0\x9F\x98\x80"},
      // Bytes that are no UTF-8 are cut where they stand.
      {"\x80\x80\x80", 2, ""},
      {"a\xFF\xFF", 2, "a\xFF"},
  };
  for (const auto& [text, most, prefix] : cases) {
    EXPECT_EQ(utf8Prefix(text, most), prefix) << text << " at " << most;
  }
}

}  // namespace
}  // namespace sdkui
