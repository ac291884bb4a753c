/*
 * Checks which word of a command line asks for the help or the version, and that the help text
 * names the options.
 */
#include "info_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line.h"

namespace tavrix {
namespace {

TEST(InfoRequest, OnlyTheExactWordsCountAndTheFirstWins) {
  struct Case {
    std::vector<std::string> words;
    InfoRequest expected;
  };
  // Words must match whole and in case, so --HELP and --help=1 don't count. After a lone -- the
  // word --help is no longer a request.
  const Case cases[] = {
      {{}, InfoRequest::none},
      {{"a.txt"}, InfoRequest::none},
      {{"--help"}, InfoRequest::help},
      {{"--version"}, InfoRequest::version},
      {{"-r", "a.txt", "--help"}, InfoRequest::help},
      {{"-out", "--help", "a.txt"}, InfoRequest::help},  // never an option's value
      {{"--version", "--help"}, InfoRequest::version},
      {{"-help", "--HELP", "--help=1", "-h", "-v", "--versio"}, InfoRequest::none},
      {{"--", "--help"}, InfoRequest::none},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& word : c.words) shown += word + " ";
    EXPECT_EQ(infoRequest(c.words), c.expected) << shown;
  }
}

TEST(InfoRequest, TheHelpNamesEveryOptionOfTheCommandLine) {
  const std::string help = helpText();
  for (const char* option : {"-j METRICS", "-f USED", "-r ", "-n ", "-m N FILE...", "-bytes 1|2",
                             "-key 4", "-names", "-out FILE.wlt", "--help", "--version"}) {
    // The line end and two blanks in front require each option to begin a line of its own, not
    // just to be mentioned.
    EXPECT_NE(help.find(std::string("\n  ") + option), std::string::npos) << option;
  }
  EXPECT_EQ(versionLine("tavrix"), "tavrix 3.3.1\n");
}

}  // namespace
}  // namespace tavrix
