// The built program's command line: "--help" and "--version" come before every other word, and
// a wrong command line still shows the usage line with status 2.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "child_program.h"
#include "test_platform.h"

namespace wltdump {
namespace {

struct Result {
  int status = -1;
  std::string out;  // standard output and standard error together
};

// The output goes through a file with a random name, so that runs at the same time don't share
// one. Both streams are sent to it, so a case can match text without knowing which stream carried
// it.
Result run(const std::vector<std::string>& words) {
  std::random_device random;
  const std::filesystem::path output =
      std::filesystem::temp_directory_path() / ("wltdump_out_" + std::to_string(random()) + ".txt");
  Result result;
  result.status = tavrix::test_support::runProgram(WLTDUMP_PROGRAM, words, "", output.string(),
                                                   output.string());
  std::ifstream in(output, std::ios::binary);
  result.out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // Closed before the removal, since Windows normally won't delete a file that is still open.
  in.close();
  std::error_code ignored;
  std::filesystem::remove(output, ignored);
  return result;
}

TEST(ProgramTest, HelpAndVersionComeBeforeEveryOtherWord) {
  struct Case {
    std::vector<std::string> words;
    int status;
    std::string begins;
  };
  // The word must win even where an option's value belongs, as --help does after -k, and behind
  // the value "greek", which the help doesn't list for -t. Status 2 marks a wrong command line, 1
  // a file that can't be read.
  const Case cases[] = {
      {{"--help"}, 0, "usage: wltdump "},
      {{"missing.wlt", "--help"}, 0, "usage: wltdump "},
      {{"-k", "--help", "missing.wlt"}, 0, "usage: wltdump "},
      {{"--version"}, 0, "wltdump 3.3.1\n"},
      {{"-t", "greek", "--version"}, 0, "wltdump 3.3.1\n"},
      {{"-help"}, 2, "usage: wltdump "},
      {{}, 2, "usage: wltdump "},
      {{"missing.wlt"}, 1, "wltdump: can't read missing.wlt"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& word : c.words) shown += word + " ";
    const Result result = run(c.words);
    EXPECT_EQ(result.status, c.status) << shown << "\n" << result.out;
    EXPECT_TRUE(result.out.starts_with(tavrix::test_support::inTextMode(c.begins))) << shown << "\n"
                                                                                    << result.out;
  }
  const std::string help = run({"--help"}).out;
  for (const char* option : {"-s", "-b BLOCK", "-k KEYFILE", "-t latin", "-t cyrillic",
                             "-j METRICS", "--strict", "--help", "--version"}) {
    // The line break, the two spaces and the closing space tie the match to an option that opens
    // its own help line; a bare "-s" would also be found inside "--strict".
    EXPECT_NE(help.find(std::string("\n  ") + option + " "), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace wltdump
