/*
 * Checks the error texts, the formatting of messages, and the class that sends them to a console
 * stream and a log file. The fixture's tests pass a string stream as the console and mostly a log
 * path in a scratch folder, so both outputs can be compared as text. A run opens the log, writes,
 * and closes it; a raised error prints its line, closes the log and throws Stop. Expected log
 * texts go through inTextMode, because line ends in the file depend on the system. The last tests
 * read whole files, whose failures are reported through the same errors.
 */
#include "diagnostics.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "scratch_folder.h"
#include "test_platform.h"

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

// Only some text is asked for, not a particular one: a number below zero or just past 91 must not
// be used as an index unchecked.
TEST(ErrorTable, NumbersOutsideTheTableDoNotCrash) {
  EXPECT_FALSE(errorText(92).empty());
  EXPECT_FALSE(errorText(-1).empty());
}

TEST(Format, BuildsTextsLongerThanAnyFixedBuffer) {
  const std::string name(5000, 'x');
  const std::string text = format("attempting to open %s\n", name.c_str());
  EXPECT_EQ(text, "attempting to open " + name + "\n");
  // The doubled percent sign comes out as one, which shows that the format is interpreted even
  // where the text is short.
  EXPECT_EQ(format("%d%%", 5), "5%");
}

TEST_F(DiagnosticsTest, EchoWritesConsoleAndLogAndPrintOnlyTheConsole) {
  std::ostringstream console;
  Diagnostics diagnostics(console, path("log"));
  diagnostics.openLog();
  EXPECT_TRUE(diagnostics.logOpen());
  // The %s and %d are part of the message, as they could be in a file name. Taken as a format,
  // they would fetch arguments that were never passed, so echo has to write its text unchanged.
  diagnostics.echo("saving file : 100%s%d.wlt \n");
  diagnostics.print("console only\n");
  diagnostics.closeLog();
  EXPECT_FALSE(diagnostics.logOpen());

  EXPECT_EQ(console.str(), "saving file : 100%s%d.wlt \nconsole only\n");
  // The log is read only after closeLog, when no output can still be waiting in a buffer.
  const std::string log = read("log");
  EXPECT_NE(log.find(test_support::inTextMode("saving file : 100%s%d.wlt \n")), std::string::npos);
  EXPECT_EQ(log.find("console only"), std::string::npos);
  // The time stamp goes to the log only.
  EXPECT_EQ(console.str().find("------"), std::string::npos);
}

// The ctime form "Tue Dec  1 04:05:06 2026": A upper case, a lower case, 9 a digit, _ a digit or
// a space.
bool isLocalTime(std::string_view text) {
  // The mask has 24 characters, the length of a ctime text without its line end.
  constexpr std::string_view mask = "Aaa Aaa _9 99:99:99 9999";
  // Rejects a text that still has ctime's line end, as that makes it 25 characters long. It also
  // keeps text[i] in range in the loop below.
  if (text.size() != mask.size()) return false;
  for (std::size_t i = 0; i < mask.size(); ++i) {
    const char c = text[i];
    // The casts are needed because the character tests are undefined for negative values, which a
    // plain char can hold. The last alternative serves the blanks and colons, which stand for
    // themselves.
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

// Checks the helper itself, since the log test below relies on it: a day of one digit padded with
// a blank, a day of two digits, a line end left on, and a lower-case first letter.
TEST(LocalTimeMask, TellsTheCtimeForm) {
  EXPECT_TRUE(isLocalTime("Tue Dec  1 04:05:06 2026"));
  EXPECT_TRUE(isLocalTime("Wed Jun 30 21:49:08 1993"));
  EXPECT_FALSE(isLocalTime("Wed Jun 30 21:49:08 1993\n"));
  EXPECT_FALSE(isLocalTime("wed Jun 30 21:49:08 1993"));
}

TEST_F(DiagnosticsTest, TwoRunsAppendEachBehindItsOwnTimeStamp) {
  // Each pass builds a new Diagnostics on the same path, so the second openLog has to append and
  // not empty the file.
  for (const char* message : {"first run\n", "second run\n"}) {
    std::ostringstream console;
    Diagnostics diagnostics(console, path("log"));
    diagnostics.openLog();
    diagnostics.echo(message);
    diagnostics.closeLog();
  }
  // "\n------ " + 24 characters of local time + " ------\n", then the run's output, each line
  // ended as the system ends it.
  const std::string log = read("log");
  const std::string stampStart = test_support::inTextMode("\n------ ");
  const std::string stampEnd = test_support::inTextMode(" ------\n");
  const std::string first = test_support::inTextMode("first run\n");
  const std::string secondRun = test_support::inTextMode("second run\n");
  // Where a line end is one byte, a stamp takes 8 + 24 + 8 = 40 bytes. The first message takes 10,
  // so the second stamp starts at 50, and the whole log has 50 + 40 + 11 = 101 bytes.
  const std::size_t stampSize = stampStart.size() + 24 + stampEnd.size();
  const std::size_t second = stampSize + first.size();
  // This has to be an ASSERT: with a shorter log, the substr calls below could start past the end
  // and throw.
  ASSERT_EQ(log.size(), second + stampSize + secondRun.size()) << log;
  for (const std::size_t at : {std::size_t{0}, second}) {
    EXPECT_EQ(log.substr(at, stampStart.size()), stampStart);
    EXPECT_TRUE(isLocalTime(log.substr(at + stampStart.size(), 24)))
        << log.substr(at + stampStart.size(), 24);
    EXPECT_EQ(log.substr(at + stampStart.size() + 24, stampEnd.size()), stampEnd);
  }
  EXPECT_EQ(log.substr(stampSize, first.size()), first);
  EXPECT_EQ(log.substr(second + stampSize), secondRun);
}

TEST_F(DiagnosticsTest, RaiseErrorEchoesItsLineClosesTheLogAndStops) {
  std::ostringstream console;
  Diagnostics diagnostics(console, path("log"));
  diagnostics.openLog();
  EXPECT_THROW(diagnostics.raiseError(61), Stop);
  EXPECT_FALSE(diagnostics.logOpen());
  EXPECT_EQ(console.str(), "Error 61 : key too large\n");
  const std::string log = read("log");
  // With the end of the stamp included, this also shows that nothing was written between the stamp
  // and the error line.
  EXPECT_TRUE(log.ends_with(test_support::inTextMode("------\nError 61 : key too large\n"))) << log;
}

TEST_F(DiagnosticsTest, LastKeyLine) {
  // Must outlive the table below, which keeps only a view of it.
  const std::string longKey(100, 'k');
  // Without a key there is no second line. A key with %s in it is printed as it stands, and the
  // key of 100 characters is cut to its first 80.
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
    diagnostics.openLog();
    EXPECT_THROW(diagnostics.raiseErrorAtKey(c.key, 42), Stop);
    EXPECT_EQ(console.str(), c.expected);
    // All cases append to the same log, so only its end belongs to the current case.
    EXPECT_TRUE(read("log").ends_with(test_support::inTextMode(c.expected)));
  }
}

TEST_F(DiagnosticsTest, LogInMissingFolderStopsWith32OnTheConsole) {
  std::ostringstream console;
  // The folder is never created, so the log can't be opened and the error can reach only the
  // console.
  Diagnostics diagnostics(console, path("missing/log"));
  EXPECT_THROW(diagnostics.openLog(), Stop);
  EXPECT_FALSE(diagnostics.logOpen());
  EXPECT_EQ(console.str(), "Error 32 : cannot open log file\n");
}

TEST_F(DiagnosticsTest, FailedLogWriteStopsWith34AndLeavesTheLogClosed) {
  // On Linux this device can be opened, but each write to it fails as if the disk were full.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no device that refuses writes";
  std::ostringstream console;
  Diagnostics diagnostics(console, "/dev/full");
  // The time stamp is the first write, and it fails.
  EXPECT_THROW(diagnostics.openLog(), Stop);
  if (console.str().starts_with("Error 32")) GTEST_SKIP() << "the device cannot be opened here";
  EXPECT_FALSE(diagnostics.logOpen());
  // The line appears once: reporting the failed write must not lead to another failing write and a
  // second error.
  EXPECT_EQ(console.str(), "Error 34 : cannot write to log file\n");
  // Later output reaches the console only.
  diagnostics.echo("after\n");
  EXPECT_EQ(console.str(), "Error 34 : cannot write to log file\nafter\n");
}

TEST_F(DiagnosticsTest, ReadWholeFileGivesTheRawBytes) {
  // A file of some megabytes is read in pieces, on threads where the processors allow.
  std::string large(3 * 1024 * 1024 + 17, '\0');
  // Gives the large file varying bytes. Its 17 bytes beyond 3 MiB keep the size from being a
  // multiple of a round piece size, so a short last piece is covered too.
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>((i * 131) >> 3);
  // The explicit length carries the text past its zero byte. The carriage returns, 0xFF and 0x1A
  // must come back as they are, which reading in text mode on Windows would not ensure.
  const std::string bytes[] = {std::string("start\r\nM1\r\nend\0\xff\xfe\x1a[A]\n", 20), large};
  for (const std::string& written : bytes) {
    write("a.txt", written);
    std::ostringstream console;
    Diagnostics diagnostics(console, path("log"));
    const std::vector<std::uint8_t> read = diagnostics.readWholeFile(path("a.txt"));
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing megabytes; the size tells which
    // file failed.
    EXPECT_TRUE(std::string(read.begin(), read.end()) == written) << written.size() << " bytes";
    EXPECT_EQ(console.str(), "");
  }
}

TEST_F(DiagnosticsTest, ReadWholeFileFailures) {
  write("empty.txt", "");
  fs::create_directories(path("folder.txt"));
  // A file that can't be opened is named before the error, and the %s in its name must come out
  // unchanged. An empty file does open, so it gives only the read failure.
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
