// The built program's command line: "--help" and "--version" come before every other word, and
// a wrong command line still shows the usage line with status 2.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace wltdump {
namespace {

struct Result {
  int status = -1;
  std::string out;  // standard output and standard error together
};

Result run(const std::vector<std::string>& words) {
  std::string command = "'" WLTDUMP_PROGRAM "'";
  for (const std::string& word : words) command += " '" + word + "'";
  command += " 2>&1";
  Result result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) {
    result.out.append(buffer, read);
  }
  const int status = pclose(pipe);
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

TEST(ProgramTest, HelpAndVersionComeBeforeEveryOtherWord) {
  struct Case {
    std::vector<std::string> words;
    int status;
    std::string begins;
  };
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
    EXPECT_TRUE(result.out.starts_with(c.begins)) << shown << "\n" << result.out;
  }
  const std::string help = run({"--help"}).out;
  for (const char* option : {"-s", "-b BLOCK", "-k KEYFILE", "-t latin", "-t cyrillic",
                             "-j METRICS", "--strict", "--help", "--version"}) {
    EXPECT_NE(help.find(std::string("\n  ") + option + " "), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace wltdump
