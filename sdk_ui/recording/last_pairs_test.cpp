// The pairs of a map that a reader by key text takes.
#include "recording/last_pairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sdkui {
namespace {

TEST(LastPairsTest, TheLastPairOfEachTextATextKeyOverAKeyOfAnotherKind) {
  struct Case {
    const char* what;
    std::vector<KeyText> keys;
    std::vector<size_t> taken;
  };
  const KeyText a{"a"}, b{"b"}, other{"a", false};
  const Case cases[] = {
      {"none", {}, {}},
      {"each once", {a, b}, {0, 1}},
      {"a text twice", {a, b, a}, {1, 2}},
      {"a text three times", {a, a, a}, {2}},
      {"another kind, then a text", {other, b, a}, {1, 2}},
      {"a text, then another kind", {a, b, other}, {0, 1}},
      {"another kind twice", {other, other, b}, {1, 2}},
      {"mixed", {other, a, other, b, a, other}, {3, 4}},
  };
  // Past a few keys the pairs are found through a table: the same pairs.
  std::vector<std::string> fillerTexts;
  for (int i = 0; i < 40; ++i) fillerTexts.push_back("filler" + std::to_string(i));
  for (const Case& c : cases) {
    EXPECT_EQ(lastOfEachText(c.keys), c.taken) << c.what;
    std::vector<KeyText> many;
    std::vector<size_t> taken;
    for (const std::string& text : fillerTexts) {
      taken.push_back(many.size());
      many.push_back({text});
    }
    many.insert(many.end(), c.keys.begin(), c.keys.end());
    for (const size_t i : c.taken) taken.push_back(fillerTexts.size() + i);
    EXPECT_EQ(lastOfEachText(many), taken) << c.what << ", among many";
  }
}

}  // namespace
}  // namespace sdkui
