// The check that a contract declares a numbered group's field for every item with the field's
// type: a number missing, a key of another type or a field of another name fails it.
#include "screens/numbered_key.h"

#include <gtest/gtest.h>

namespace sdkui {
namespace {

constexpr StateKey kKeys[] = {
    textKey("item1", "label of item 1"),          textKey("item2", "label of item 2"),
    textKey("item1style", "look of item 1"),      textKey("item2style", "look of item 2"),
    flagKey("item1visible", "shows item 1"),      textKey("item2visible", "a text, not a flag"),
    textKey("item1subtitle", "second line of 1"),
};
constexpr ScreenContract kContract{.type = "ItemsScreen", .route = "/items", .keys = kKeys};

TEST(NumberedKey, AContractDeclaresAFieldOnlyWithEveryNumberAndItsType) {
  const struct {
    std::string_view field;
    size_t count;
    KeyType type;
    bool declared;
  } cases[] = {
      {"", 2, KeyType::kText, true},          {"style", 2, KeyType::kText, true},
      {"style", 3, KeyType::kText, false},    {"style", 2, KeyType::kFlag, false},
      {"visible", 1, KeyType::kFlag, true},   {"visible", 2, KeyType::kFlag, false},
      {"subtitle", 2, KeyType::kText, false}, {"styles", 1, KeyType::kText, false},
      {"", 10, KeyType::kText, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " of " + std::to_string(c.count));
    EXPECT_EQ(declaresNumberedKeys(kContract, "item", c.count, c.field, c.type), c.declared);
  }
}

}  // namespace
}  // namespace sdkui
