// Runs the picture_check program itself, for what only its command line decides.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace picture_check {
namespace {

// Starts the built program through a shell, gathers what it prints and its exit status in a
// ProgramRun, and checks both. A status of -1 stands for a pipe that could not be opened or a
// command that did not exit normally.
struct ProgramRun {
  int status = -1;
  std::string out;
};

ProgramRun run(const std::string& arguments) {
  // Only the program's path is quoted, so the shell still splits the arguments into words; 2>&1
  // brings error output into the same pipe.
  const std::string command = "'" + std::string(PICTURE_CHECK_PROGRAM) + "' " + arguments + " 2>&1";
  ProgramRun result;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> buffer;
  for (size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
    result.out.append(buffer.data(), read);
  }
  const int raw = ::pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

TEST(PictureCheckProgram, HelpAndVersionComeBeforeAnyFileAndEndWell) {
  for (const char* arguments : {"--help", "-h", "compare a b c --help", "fonts --help"}) {
    const ProgramRun help = run(arguments);
    EXPECT_EQ(help.status, 0) << arguments;
    EXPECT_THAT(help.out, ::testing::StartsWith("usage: picture_check compare")) << arguments;
    EXPECT_THAT(help.out, ::testing::HasSubstr("--version")) << arguments;
  }
  // The path names no file, so a status of 0 shows that --version is answered before it is opened.
  const ProgramRun version = run("fonts no/such/file --version");
  EXPECT_EQ(version.status, 0);
  EXPECT_THAT(version.out, ::testing::MatchesRegex("picture_check [0-9]+\\.[0-9]+\\.[0-9]+\n"));
  const ProgramRun wrong = run("compare only-one");
  EXPECT_EQ(wrong.status, 2);
  EXPECT_THAT(wrong.out, ::testing::StartsWith("usage: "));
}

}  // namespace
}  // namespace picture_check
