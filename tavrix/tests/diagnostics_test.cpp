/*
 * Checks the error table, the text formatting, the log and console output, the stops and the
 * reading of whole files. Most tests build a Diagnostics on a string stream and a log path in the
 * scratch folder, call openLog, cause output or an error, and then compare the captured console
 * and the log read back from disk. An error shows up as its line on the console followed by a
 * Stop, with the log closed by then. The log is appended to across runs and starts each run with a
 * time stamp, so its content is checked by position, by ending or by search.
 */
#include "diagnostics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "scratch_folder.h"

namespace tavrix {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class DiagnosticsTest : public ::testing::Test, protected ScratchFolder {
 protected:
};

TEST(ErrorTable, EntriesByNumber) {
  const std::pair<int, std::string_view> cases[] = {
      {0, "OK"},
      {1, "cannot open input file"},
      {32, "cannot open log file"},
      {33, "cannot close log file"},
      {34, "cannot write to log file"},
      {61, "key too large"},
      {72, "unknown mission name"},
      {88, "long string is just too long"},
      {89,
       "These two labels have the same hash key. This is quite rare. Can you change one "
       "character in one of the labels?"},
      {91, "Can't have white space in the middle of a text key"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(errorText(number), text) << number;
}

TEST(ErrorTable, NumbersOutsideTheTableDoNotCrash) {
  // 92 is one past the highest number checked above. What the text says is left open; it just has
  // to be there.
  EXPECT_FALSE(errorText(92).empty());
  EXPECT_FALSE(errorText(-1).empty());
}

TEST(Format, BuildsTextsLongerThanAnyFixedBuffer) {
  const std::string name(5000, 'x');
  const std::string text = format("attempting to open %s\n", name.c_str());
  EXPECT_EQ(text, "attempting to open " + name + "\n");
  EXPECT_EQ(format("%d%%", 5), "5%");
}

TEST_F(DiagnosticsTest, EchoWritesConsoleAndLogAndPrintOnlyTheConsole) {
  std::ostringstream console;
  Diagnostics diagnostics(console, path("log"));
  diagnostics.openLog();
  EXPECT_TRUE(diagnostics.logOpen());
  // The percent signs show that echo writes its text as it stands: taken as a format, "%s" and
  // "%d" would ask for arguments that aren't there.
  diagnostics.echo("saving file : 100%s%d.wlt \n");
  diagnostics.print("console only\n");
  diagnostics.closeLog();
  EXPECT_FALSE(diagnostics.logOpen());

  EXPECT_EQ(console.str(), "saving file : 100%s%d.wlt \nconsole only\n");
  const std::string log = read("log");
  // The log is searched, not compared as a whole, since it begins with a time stamp that changes
  // from run to run.
  EXPECT_NE(log.find("saving file : 100%s%d.wlt \n"), std::string::npos);
  EXPECT_EQ(log.find("console only"), std::string::npos);
  // The time stamp goes to the log only.
  EXPECT_EQ(console.str().find("------"), std::string::npos);
}

// The ctime form "Tue Dec  1 04:05:06 2026": A upper case, a lower case, 9 a digit, _ a digit or
// a space.
bool isLocalTime(std::string_view text) {
  constexpr std::string_view mask = "Aaa Aaa _9 99:99:99 9999";
  // Equal lengths keep text[i] in range in the loop below, and they also turn away the line break
  // that ctime puts at the end.
  if (text.size() != mask.size()) return false;
  for (std::size_t i = 0; i < mask.size(); ++i) {
    const char c = text[i];
    // The casts are needed because the character tests are undefined for negative char values. The
    // last alternative lets the blanks and colons of the mask match themselves.
    const bool fits =
        (mask[i] == 'A' && std::isupper(static_cast<unsigned char>(c))) ||
        (mask[i] == 'a' && std::islower(static_cast<unsigned char>(c))) ||
        (mask[i] == '9' && std::isdigit(static_cast<unsigned char>(c))) ||
        (mask[i] == '_' && (c == ' ' || std::isdigit(static_cast<unsigned char>(c)))) ||
        mask[i] == c;
    if (!fits) return false;
  }
  return true;
}

TEST(LocalTimeMask, TellsTheCtimeForm) {
  EXPECT_TRUE(isLocalTime("Tue Dec  1 04:05:06 2026"));
  EXPECT_TRUE(isLocalTime("Wed Jun 30 21:49:08 1993"));
  EXPECT_FALSE(isLocalTime("Wed Jun 30 21:49:08 1993\n"));
  EXPECT_FALSE(isLocalTime("wed Jun 30 21:49:08 1993"));
}

TEST_F(DiagnosticsTest, TwoRunsAppendEachBehindItsOwnTimeStamp) {
  for (const char* message : {"first run\n", "second run\n"}) {
    std::ostringstream console;
    Diagnostics diagnostics(console, path("log"));
    diagnostics.openLog();
    diagnostics.echo(message);
    diagnostics.closeLog();
  }
  // "\n------ " + 24 characters of local time + " ------\n", then the run's output.
  const std::string log = read("log");
  // That makes 40 characters. "first run\n" has 10, so the second stamp starts at 50 and the whole
  // log has 50 + 40 + 11 = 101.
  constexpr std::size_t stampSize = 8 + 24 + 8;
  const std::size_t second = stampSize + std::string_view("first run\n").size();
  // The size is asserted before the log is cut up, because substr throws when its start lies
  // beyond the end.
  ASSERT_EQ(log.size(), second + stampSize + std::string_view("second run\n").size()) << log;
  for (const std::size_t at : {std::size_t{0}, second}) {
    EXPECT_EQ(log.substr(at, 8), "\n------ ");
    EXPECT_TRUE(isLocalTime(log.substr(at + 8, 24))) << log.substr(at + 8, 24);
    EXPECT_EQ(log.substr(at + 32, 8), " ------\n");
  }
  EXPECT_EQ(log.substr(stampSize, 10), "first run\n");
  EXPECT_EQ(log.substr(second + stampSize), "second run\n");
}

TEST_F(DiagnosticsTest, RaiseErrorEchoesItsLineClosesTheLogAndStops) {
  std::ostringstream console;
  Diagnostics diagnostics(console, path("log"));
  diagnostics.openLog();
  EXPECT_THROW(diagnostics.raiseError(61), Stop);
  // Nobody called closeLog here: raiseError has to close the log itself before it throws.
  EXPECT_FALSE(diagnostics.logOpen());
  EXPECT_EQ(console.str(), "Error 61 : key too large\n");
  const std::string log = read("log");
  // The "------\n" is the end of the time stamp, so the error line must be the first and last
  // output of the run.
  EXPECT_TRUE(log.ends_with("------\nError 61 : key too large\n")) << log;
}

TEST_F(DiagnosticsTest, LastKeyLine) {
  // Longer than the 80 characters that the message keeps of a key, so the expected line ends after
  // 80 of the 100.
  const std::string longKey(100, 'k');
  const struct {
    std::optional<std::string_view> key;
    std::string expected;
  } cases[] = {
      {std::nullopt, "Error 42 : missing ]\n"},
      {"A", "Error 42 : missing ]\nLast Key Recognised: A\n"},
      {"%s:M1", "Error 42 : missing ]\nLast Key Recognised: %s:M1\n"},
      {longKey, "Error 42 : missing ]\nLast Key Recognised: " + longKey.substr(0, 80) + "\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream console;
    Diagnostics diagnostics(console, path("log"));
    // All cases append to the same log, which is why the log is checked by its ending below.
    diagnostics.openLog();
    EXPECT_THROW(diagnostics.raiseErrorAtKey(c.key, 42), Stop);
    EXPECT_EQ(console.str(), c.expected);
    EXPECT_TRUE(read("log").ends_with(c.expected));
  }
}

TEST_F(DiagnosticsTest, LogInMissingFolderStopsWith32OnTheConsole) {
  std::ostringstream console;
  // The folder is not created on the way. With no log to write to, the error line must still reach
  // the console.
  Diagnostics diagnostics(console, path("missing/log"));
  EXPECT_THROW(diagnostics.openLog(), Stop);
  EXPECT_FALSE(diagnostics.logOpen());
  EXPECT_EQ(console.str(), "Error 32 : cannot open log file\n");
}

TEST_F(DiagnosticsTest, FailedLogWriteStopsWith34AndLeavesTheLogClosed) {
  // On Linux this device opens like a file, but writing to it fails as if the disk were full.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no device that refuses writes";
  std::ostringstream console;
  Diagnostics diagnostics(console, "/dev/full");
  // The time stamp is the first write, and it fails.
  EXPECT_THROW(diagnostics.openLog(), Stop);
  if (console.str().starts_with("Error 32")) GTEST_SKIP() << "the device cannot be opened here";
  EXPECT_FALSE(diagnostics.logOpen());
  // The line appears once: reporting the failed write must not try the log again, which would fail
  // in the same way and raise another error.
  EXPECT_EQ(console.str(), "Error 34 : cannot write to log file\n");
  // Later output reaches the console only.
  diagnostics.echo("after\n");
  EXPECT_EQ(console.str(), "Error 34 : cannot write to log file\nafter\n");
}

TEST_F(DiagnosticsTest, ReadWholeFileGivesTheRawBytes) {
  // The length is given because the bytes include a zero, at which a string made from the pointer
  // alone would end.
  const std::string bytes("start\r\nM1\r\nend\0\xff\xfe\x1a[A]\n", 20);
  write("a.txt", bytes);
  std::ostringstream console;
  // The log is not opened in this test or the next: reading files and reporting their errors must
  // work without it.
  Diagnostics diagnostics(console, path("log"));
  const std::vector<std::uint8_t> read = diagnostics.readWholeFile(path("a.txt"));
  EXPECT_EQ(std::string(read.begin(), read.end()), bytes);
  EXPECT_EQ(console.str(), "");
}

TEST_F(DiagnosticsTest, ReadWholeFileFailures) {
  write("empty.txt", "");
  fs::create_directories(path("folder.txt"));
  // A file that can't be opened is announced with its path before error 1, whereas an empty one
  // opens and gives error 4 alone. The "%s" inside "no%such.txt" must come out unchanged.
  const struct {
    std::string file;
    std::string expected;
  } cases[] = {
      {path("no%such.txt"),
       "attempting to open " + path("no%such.txt") + "\nError 1 : cannot open input file\n"},
      {path("empty.txt"), "Error 4 : read failure\n"},
      // A folder opens on some systems, but its size is none: it counts as a file that can't be
      // opened, as where opening it fails.
      {path("folder.txt"),
       "attempting to open " + path("folder.txt") + "\nError 1 : cannot open input file\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream console;
    Diagnostics diagnostics(console, path("log"));
    EXPECT_THROW(diagnostics.readWholeFile(c.file), Stop) << c.file;
    EXPECT_EQ(console.str(), c.expected);
  }
}

}  // namespace
}  // namespace tavrix
