// What differs on Windows, run as a user runs the programs there: names with backslashes and
// drive letters, names outside the code page, the status a batch file sees, the examples compiled
// to the bytes of the Linux build with their reports' lines ended by CR LF, and the processors a
// compile takes.
#include <gtest/gtest.h>
#include <windows.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "child_program.h"
#include "processors.h"
#include "scratch_folder.h"
#include "test_platform.h"

namespace tavrix {
namespace {

namespace fs = std::filesystem;
using test_support::inTextMode;
using test_support::runProgram;

constexpr char kSource[] = "[A] hello\n[B] world\n[END]\n";

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A path of the UTF-8 name `name`, whatever the code page.
fs::path utf8Path(const std::string& name) {
  return fs::path(std::u8string(name.begin(), name.end()));
}

class ProgramsOnWindows : public ::testing::Test, protected ScratchFolder {};

// The output's name is the input's up to its first ".", in whichever folder that names: "\" and
// "/" separate folders, and a drive letter begins a whole path.
TEST_F(ProgramsOnWindows, DerivedNamesLieInTheFoldersTheInputNames) {
  const std::string run = path("run");
  const std::string absolute = fs::absolute(path("run")).string();
  ASSERT_TRUE(absolute.size() > 2 && absolute[1] == ':') << absolute;
  ASSERT_EQ(absolute.find('.'), std::string::npos) << "a folder with a dot would name the output";
  const struct {
    std::vector<std::string> words;
    std::string source;  // written first, below the run folder
    std::vector<std::string> written;
  } cases[] = {
      {{"texts\\american.txt"},
       "texts\\american.txt",
       {"texts\\american.wlt", "texts\\american.alp"}},
      {{"texts/german.txt"}, "texts\\german.txt", {"texts\\german.wlt", "texts\\german.alp"}},
      {{"inner\\..\\up.txt"}, "up.txt", {"inner\\.wlt", "inner\\.alp"}},
      {{"..\\run\\a.txt"}, "a.txt", {".wlt", ".alp"}},
      {{"-out", "out\\x.wlt", "b.txt"}, "b.txt", {"out\\x.wlt", "out\\x.alp"}},
      {{absolute + "\\drive\\c.txt"}, "drive\\c.txt", {"drive\\c.wlt", "drive\\c.alp"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words.back());
    fs::remove_all(run);
    write("run\\" + c.source, kSource);
    fs::create_directories(path("run\\out"));
    fs::create_directories(path("run\\inner"));
    const int status = runProgram(TAVRIX_PROGRAM, c.words, run, path("console"), path("console"));
    EXPECT_EQ(status, 0) << readFile(path("console"));
    for (const std::string& name : c.written) {
      EXPECT_TRUE(fs::exists(path("run\\" + name))) << name << " was not written";
    }
  }
}

// The command line is read as wide words: a source named in Cyrillic opens, its outputs keep
// the name, and the console shows it in UTF-8, as on Linux.
TEST_F(ProgramsOnWindows, ToolsOpenNamesOutsideTheCodePage) {
  const std::string folder = path("run");
  fs::create_directories(folder);
  const std::string name = "\xD1\x80\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9";  // русский
  std::ofstream(utf8Path(folder + "\\" + name + ".txt"), std::ios::binary) << kSource;

  EXPECT_EQ(runProgram(TAVRIX_PROGRAM, {name + ".txt"}, folder, path("console"), path("console")),
            0);
  EXPECT_TRUE(fs::exists(utf8Path(folder + "\\" + name + ".wlt")));
  EXPECT_TRUE(fs::exists(utf8Path(folder + "\\" + name + ".alp")));
  EXPECT_NE(readFile(path("console"))
                .find(inTextMode("Converting " + name + ".txt -> " + name + ".wlt\n")),
            std::string::npos)
      << readFile(path("console"));

  EXPECT_EQ(runProgram(TAVCHECK_PROGRAM, {name + ".txt"}, folder, path("checked"), path("checked")),
            0)
      << readFile(path("checked"));
  EXPECT_EQ(runProgram(WLTDUMP_PROGRAM, {"-s", name + ".wlt"}, folder, path("dump"), path("dump")),
            0)
      << readFile(path("dump"));
  EXPECT_NE(readFile(path("dump")).find(inTextMode("block MAIN at 4: 2 keys")), std::string::npos)
      << readFile(path("dump"));
  // The key list, whose lines end with CR LF here, names every hash.
  EXPECT_EQ(runProgram(WLTDUMP_PROGRAM, {"-k", name + ".alp", name + ".wlt"}, folder, path("keys"),
                       path("keys")),
            0);
  const std::string keys = readFile(path("keys"));
  EXPECT_NE(keys.find(" A "), std::string::npos) << keys;
  EXPECT_NE(keys.find(" B "), std::string::npos) << keys;
  EXPECT_EQ(keys.find('?'), std::string::npos) << keys;
}

// A stop ends the process with status -1, which a batch file sees as %ERRORLEVEL%.
TEST_F(ProgramsOnWindows, ABatchFileSeesAStopAsMinusOne) {
  const std::string folder = path("run");
  fs::create_directories(folder);
  write("run\\a.txt", kSource);
  // The batch file runs in the scratch folder, on another drive than the build, as a rule.
  const std::string program = fs::absolute(TAVRIX_PROGRAM).make_preferred().string();
  write("run\\compile.bat", "@\"" + program +
                                "\" missing.txt > nul\r\n@echo stopped %ERRORLEVEL%\r\n@\"" +
                                program + "\" a.txt > nul\r\n@echo compiled %ERRORLEVEL%\r\n");
  EXPECT_EQ(runProgram("cmd.exe", {"/c", "compile.bat"}, folder, path("out"), path("out")), 0);
  EXPECT_EQ(readFile(path("out")), "stopped -1\r\ncompiled 0\r\n");
}

// Every example of examples/texts compiles to the bytes the Linux build writes, and its text
// reports differ only in their line ends. The Linux build beside a cross build is the reference:
// its folder is the cache variable TALVEK_REFERENCE_BUILD (build/default, which scripts/test
// builds).
TEST(ExamplesOnWindows, CompileToTheBytesOfTheLinuxBuild) {
#if !defined(TAVRIX_REFERENCE_EXAMPLES)
  GTEST_SKIP() << "a build on Windows itself has no Linux build beside it";
#else
  const fs::path reference = TAVRIX_REFERENCE_EXAMPLES;
  const fs::path built = TAVRIX_BUILT_EXAMPLES;
  ASSERT_TRUE(fs::is_directory(reference))
      << reference << " is missing: build the preset default first";
  int compared = 0;
  for (const fs::directory_entry& language : fs::directory_iterator(reference)) {
    if (!language.is_directory()) continue;
    for (const fs::directory_entry& file : fs::directory_iterator(language.path())) {
      const fs::path name = file.path().filename();
      const std::string extension = name.extension().string();
      if (name == "log" || (extension != ".wlt" && extension != ".alp" && extension != ".txt")) {
        continue;  // the log names the build's own paths
      }
      const fs::path own = built / language.path().filename() / name;
      SCOPED_TRACE(own.string());
      ASSERT_TRUE(fs::exists(own));
      const bool text =
          extension == ".alp" || name == "block_sizes.txt" || name == "longest_strings.txt";
      const std::string expected = readFile(file.path());
      EXPECT_TRUE(readFile(own) == (text ? inTextMode(expected) : expected));
      ++compared;
    }
  }
  EXPECT_GE(compared, 12);  // three languages, each with its .wlt, .alp and two reports at least
#endif
}

// The processors a compile reads on: those of its affinity mask.
TEST(ProcessorsOnWindows, FollowTheAffinityMask) {
  const std::size_t all = GetActiveProcessorCount(ALL_PROCESSOR_GROUPS);
  EXPECT_GE(usableProcessors(), 1u);
  EXPECT_LE(usableProcessors(), all);
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  ASSERT_NE(GetProcessAffinityMask(GetCurrentProcess(), &process, &system), 0);
  if (process == 1) GTEST_SKIP() << "this process runs on one processor already";
  ASSERT_NE(SetProcessAffinityMask(GetCurrentProcess(), 1), 0);
  EXPECT_EQ(usableProcessors(), 1u);
  ASSERT_NE(SetProcessAffinityMask(GetCurrentProcess(), process), 0);
  EXPECT_EQ(usableProcessors(), static_cast<std::size_t>(std::popcount(process)));
}

}  // namespace
}  // namespace tavrix
