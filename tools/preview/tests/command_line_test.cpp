/*
 * Checks how a list of command-line arguments becomes a CommandLine, and how a list that cannot be
 * used is refused. The accepted lists are compared field by field; the refused ones must throw a
 * UsageError whose text contains a given piece. Help and version are tested apart because they
 * override mistakes that would otherwise be refused. The tests share no state, and each table loop
 * names the failing arguments in its message.
 */
#include "command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace preview {
namespace {

TEST(CommandLineTest, ReadsTheScenarioAndItsOptions) {
  // The scenario stands between two options here, so a value such as "320x568" or "out" must be
  // taken by its option and not be counted as a second scenario.
  CommandLine line =
      parseCommandLine({"--size", "320x568", "loading.json", "--shots", "out", "--ratio", "1.5"});
  EXPECT_EQ(line.scenario, "loading.json");
  EXPECT_EQ(line.shots, "out");
  // ASSERT ends the test here when no size was read, since the lines below dereference the
  // optional.
  ASSERT_TRUE(line.size);
  EXPECT_EQ(line.size->width, 320);
  EXPECT_EQ(line.size->height, 568);
  // 1.5 has an exact binary form, so comparing for equality is sound.
  EXPECT_EQ(line.ratio, 1.5);

  CommandLine plain = parseCommandLine({"a.json"});
  EXPECT_FALSE(plain.shots || plain.size || plain.ratio || plain.watch || plain.playings);
  CommandLine watched = parseCommandLine({"--playings", "3", "a.json", "--watch"});
  EXPECT_TRUE(watched.watch);
  EXPECT_EQ(watched.playings, 3);
}

TEST(CommandLineTest, HelpAndVersionWinWhereverTheyStand) {
  // Help beats a bad size, a missing value and --version. In {"--shots", "--help"} the second word
  // must not be swallowed as the folder for --shots.
  const std::vector<std::string> helps[] = {{"--help"},
                                            {"-h"},
                                            {"a.json", "--help"},
                                            {"--size", "bad", "--help"},
                                            {"--shots", "--help"},
                                            {"--version", "--help"}};
  for (const auto& arguments : helps) {
    const CommandLine line = parseCommandLine(arguments);
    EXPECT_TRUE(line.help) << ::testing::PrintToString(arguments);
    // A scenario given before the help option is dropped too: {"a.json", "--help"} leaves the name
    // empty.
    EXPECT_TRUE(line.scenario.empty()) << ::testing::PrintToString(arguments);
  }
  // Two scenarios and an unknown option are errors by themselves, as the table of refusals below
  // shows, yet --version wins over both.
  const std::vector<std::string> versions[] = {
      {"--version"}, {"a.json", "b.json", "--version"}, {"--fast", "--version"}};
  for (const auto& arguments : versions) {
    const CommandLine line = parseCommandLine(arguments);
    EXPECT_TRUE(line.version && !line.help) << ::testing::PrintToString(arguments);
  }
}

TEST(CommandLineTest, RefusesWhatItCannotUse) {
  // The expected texts are pieces of the messages, so some rows check the full reason and others
  // just the part that tells them apart. For --playings, 0 and 1000001 stand just outside the
  // range 1 to 1000000.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{}, "no scenario file given"},
      {{"a.json", "b.json"}, "more than one scenario"},
      {{"a.json", "--shots"}, "--shots needs a value"},
      {{"a.json", "--shots", ""}, "--shots needs a folder"},
      {{"a.json", "--size", "390"}, "--size \"390\": expected WxH"},
      {{"a.json", "--size", "390x"}, "expected WxH"},
      {{"a.json", "--size", "x844"}, "expected WxH"},
      {{"a.json", "--size", "390x844x2"}, "expected WxH"},
      {{"a.json", "--size", "-390x844"}, "expected WxH"},
      {{"a.json", "--size", "390.5x844"}, "expected WxH"},
      {{"a.json", "--size", "0x844"}, "expected WxH"},
      {{"a.json", "--size", "16385x844"}, "expected WxH"},
      {{"a.json", "--ratio", "0"}, "--ratio \"0\": expected a number from 0.25 to 8"},
      {{"a.json", "--ratio", "2x"}, "--ratio \"2x\""},
      {{"a.json", "--fast"}, "unknown option --fast"},
      {{"a.json", "--playings", "2"}, "--playings goes with --watch"},
      {{"a.json", "--watch", "--playings"}, "--playings needs a value"},
      {{"a.json", "--watch", "--playings", "0"}, "--playings \"0\": expected a whole number"},
      {{"a.json", "--watch", "--playings", "1000001"}, "from 1 to 1000000"},
      {{"a.json", "--watch", "--playings", "2.5"}, "--playings \"2.5\""},
  };
  for (const auto& [arguments, message] : cases) {
    try {
      parseCommandLine(arguments);
      // Reached when nothing was thrown. It records the failure without leaving the loop, so the
      // remaining rows still run.
      ADD_FAILURE() << "accepted: " << ::testing::PrintToString(arguments);
    } catch (const UsageError& error) {
      EXPECT_THAT(error.what(), ::testing::HasSubstr(message))
          << ::testing::PrintToString(arguments);
    }
  }
}

}  // namespace
}  // namespace preview
