/*
 * Runs argument lists through the parser and checks the options they leave, or the console text
 * printed when they are refused. The tests of a parse share a fixture whose parse() turns a Stop
 * into false, so a refusal is judged by that answer together with the text in console_. Console
 * and options stay as they are between two calls in one test, so loops over cases clear what they
 * compare. The last test also needs real files, because a merge happens during the parse itself.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "test_platform.h"

namespace tavrix {
namespace {

namespace fs = std::filesystem;

// The cut ignores folder separators: "v1.2/a.txt" loses everything from the dot in the folder's
// name, and "..\\a.txt" keeps nothing but the new ending. A name without a dot has the ending
// added.
TEST(DeriveName, CutsAtTheFirstDotAnywhere) {
  const std::pair<std::string, std::string> cases[] = {
      {"text\\american.txt", "text\\american.wlt"},
      {"..\\a.txt", ".wlt"},
      {"v1.2/a.txt", "v1.wlt"},
      {"a.b.c", "a.wlt"},
      {"noextension", "noextension.wlt"},
      {"", ".wlt"},
  };
  for (const auto& [name, derived] : cases) EXPECT_EQ(deriveName(name, ".wlt"), derived) << name;
}

class CommandLineTest : public ::testing::Test {
 protected:
  // Parses `words`; answers whether the run went on (no stop).
  bool parse(std::vector<std::string> words) {
    try {
      parseCommandLine(words, options_, diagnostics_, blocks_);
      return true;
    } catch (const Stop&) {
      return false;
    }
  }

  // The order of these members matters: diagnostics_ is built on console_, and blocks_ on
  // diagnostics_.
  std::ostringstream console_;
  Diagnostics diagnostics_{console_, "log"};
  Blocks blocks_{diagnostics_};
  RunOptions options_;
};

TEST_F(CommandLineTest, OptionsFillTheRunOptions) {
  ASSERT_TRUE(parse({"-n", "-r", "-bytes", "2", "-names", "-f", "u.txt", "-f", "v.txt", "a.txt"}));
  EXPECT_TRUE(options_.noTranslation);
  EXPECT_TRUE(options_.russian);
  EXPECT_TRUE(options_.wideOutput);
  EXPECT_FALSE(options_.hashKeys);
  EXPECT_TRUE(options_.wideSource);
  EXPECT_EQ(options_.usedCharsPath, "v.txt");  // "-f" is read every time
  EXPECT_FALSE(options_.metricsPath);
  EXPECT_EQ(options_.inputName, "a.txt");
  EXPECT_EQ(options_.sourcePath, "a.txt");
  EXPECT_FALSE(options_.namesFixed);
  EXPECT_EQ(console_.str(), "");
}

TEST_F(CommandLineTest, LaterOptionsOverrideEarlierOnes) {
  ASSERT_TRUE(parse({"-names", "-key", "4", "-bytes", "2", "-bytes", "1", "-j", "m.dat", "a"}));
  EXPECT_TRUE(options_.hashKeys);
  EXPECT_FALSE(options_.wideOutput);
  EXPECT_EQ(options_.metricsPath, "m.dat");
  EXPECT_TRUE(options_.wideSource);
}

TEST_F(CommandLineTest, OutKeepsItsFirst255CharactersAndFixesTheNames) {
  // The name has 304 characters, so the cut to 255 also drops its ".wlt". The key usage name is
  // that cut name plus ".alp", 259 characters, and is not cut again.
  const std::string longName = std::string(300, 'o') + ".wlt";
  ASSERT_TRUE(parse({"-out", longName, "a.txt"}));
  EXPECT_EQ(options_.outputPath, std::string(255, 'o'));
  EXPECT_EQ(options_.keyUsagePath, std::string(255, 'o') + ".alp");
  EXPECT_TRUE(options_.namesFixed);
}

TEST_F(CommandLineTest, NumberedErrors) {
  // A count for "-m" is refused with a sign or a leading zero, so "+1" and "052" fail just as "1x"
  // does.
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{"-m", "", "a.txt"}, 80},     {{"-m", "+1", "a.txt"}, 80},  {{"-m", "-1", "a.txt"}, 80},
      {{"-m", "--1", "a.txt"}, 80},  {{"-m", "052", "a.txt"}, 80}, {{"-m", "1x", "a.txt"}, 80},
      {{"-key", "", "a.txt"}, 86},   {{"-key", "x", "a.txt"}, 86}, {{"-bytes", "0", "a.txt"}, 87},
      {{"-bytes", "", "a.txt"}, 87},
  };
  for (const auto& [words, number] : cases) {
    console_.str("");
    EXPECT_FALSE(parse(words));
    const std::string line = "Error " + std::to_string(number) + " : ";
    EXPECT_EQ(console_.str().substr(0, line.size()), line) << words[0] << " " << words[1];
  }
}

TEST_F(CommandLineTest, UsageCases) {
  const std::vector<std::string> cases[] = {
      {"-out"}, {"-key"}, {"-bytes"}, {"-m"}, {"-f"}, {"a.txt", "-m", "1"}, {"-r", "-r", "a", "b"},
  };
  for (const auto& words : cases) {
    console_.str("");
    EXPECT_FALSE(parse(words));
    // 32 is the length of the expected line with both its line breaks; what follows it is not
    // compared.
    EXPECT_EQ(console_.str().substr(0, 32), "\nUsage : tavrix [-j] <filename>\n") << words[0];
  }
}

TEST_F(CommandLineTest, OverlongFileNamesAreRefused) {
  const std::string name(256, 'n');
  // The empty option stands for no option: the long name is then given as the input file.
  for (const char* option : {"", "-j", "-f"}) {
    std::vector<std::string> words;
    if (*option != '\0') words.push_back(option);
    words.push_back(name);
    console_.str("");
    RunOptions fresh;
    // A fresh set keeps a path stored by one case from reaching the next.
    options_ = fresh;
    EXPECT_FALSE(parse(words)) << option;
    EXPECT_EQ(console_.str(), "**** File name longer than 255 characters: " + name + "\n");
  }
  options_ = RunOptions{};
  EXPECT_TRUE(parse({std::string(255, 'n')}));
}

// "-m 1-" counts one file as atoi reads it; the merge runs at once and leaves the first name in
// lower case as the input name.
TEST_F(CommandLineTest, MergeRunsWhileTheArgumentsAreRead) {
  // The process number keeps test processes that run at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() /
                          ("tavrix_command_line_" + std::to_string(test_support::processNumber()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path previous = fs::current_path();
  // The merge writes "temptxt.txt" by its bare name, so the current folder decides where it lands.
  fs::current_path(folder);
  // The unnamed stream closes at the end of this statement, so the whole text is in the file
  // before the parse opens it.
  std::ofstream("First.TXT", std::ios::binary) << "start B A end[K:A]v";
  const bool went_on = parse({"-m", "1-", "First.TXT", "-n"});
  const bool written = std::ifstream("temptxt.txt").good();
  // Leave the folder before removing it, since Windows refuses to delete a current folder. The
  // results are kept in variables and asserted afterwards, so a failed check cannot skip this
  // cleanup.
  fs::current_path(previous);
  fs::remove_all(folder);

  ASSERT_TRUE(went_on) << console_.str();
  EXPECT_TRUE(written);
  EXPECT_EQ(options_.inputName, "first.txt");
  EXPECT_EQ(options_.sourcePath, "temptxt.txt");
  EXPECT_TRUE(options_.noTranslation);
  ASSERT_EQ(blocks_.missions().size(), 2u);
  // The source lists B before A, yet A comes first here: the missions do not keep the order of the
  // source.
  EXPECT_EQ(blocks_.missions()[0], "A");
}

}  // namespace
}  // namespace tavrix
