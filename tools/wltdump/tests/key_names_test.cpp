/*
 * Pins the key hash to known values, then checks that KeyNames trims lines, skips blank ones and
 * finds names by that hash.
 */
#include "key_names.h"

#include <gtest/gtest.h>

#include <sstream>

namespace wltdump {
namespace {

TEST(KeyHash, IsJamcrcOfTheUpperCasedKey) {
  EXPECT_EQ(keyHash("123456789"), 0x340BC6D9u);
  EXPECT_EQ(keyHash("ABC"), 0x5C7CFCB7u);
  EXPECT_EQ(keyHash("abc"), 0x5C7CFCB7u);
  // With no input the starting value remains, as JAMCRC has no final inversion.
  EXPECT_EQ(keyHash(""), 0xFFFFFFFFu);
}

TEST(KeyNames, ReadsOneKeyALineAndKeepsTheFirstOfAHash) {
  std::istringstream lines("  INTRO_1 \r\n\r\nabc\nABC\n");
  KeyNames names;
  names.read(lines);
  EXPECT_EQ(names.find(keyHash("INTRO_1")), "INTRO_1");
  EXPECT_EQ(names.find(keyHash("ABC")), "abc");
  EXPECT_FALSE(names.find(0x12345678).has_value());
}

}  // namespace
}  // namespace wltdump
