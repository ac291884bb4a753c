/*
 * Runs a table of texts through flagsForStyle and compares each result with the expected flags,
 * field by field.
 */
#include "widgets/button_style.h"

#include <gtest/gtest.h>

namespace sdkui {
namespace {

TEST(ButtonStyle, OnlyTheExactNamesOfTheThreeFlagsSetAFlag) {
  const struct {
    const char* style;
    std::optional<ButtonFlags> flags;
  } cases[] = {
      {"primary", ButtonFlags{.primary = true}},
      {"error", ButtonFlags{.error = true}},
      {"issue", ButtonFlags{.issue = true}},
      {"Primary", std::nullopt},
      {"PRIMARY", std::nullopt},
      {" primary", std::nullopt},
      {"primary ", std::nullopt},
      {"", std::nullopt},
      {"loading", std::nullopt},
      {"disabled", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto flags = flagsForStyle(QString::fromUtf8(c.style));
    // Asserted before anything is read, because the lines below dereference both optionals; once
    // the two agree, skipping on an empty result covers the empty expectation too.
    ASSERT_EQ(flags.has_value(), c.flags.has_value()) << c.style;
    if (!flags) continue;
    EXPECT_EQ(flags->primary, c.flags->primary) << c.style;
    EXPECT_EQ(flags->error, c.flags->error) << c.style;
    EXPECT_EQ(flags->issue, c.flags->issue) << c.style;
    // No row expects disabled, so it is checked as a constant.
    EXPECT_FALSE(flags->disabled) << c.style;
  }
}

}  // namespace
}  // namespace sdkui
