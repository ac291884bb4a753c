/*
 * Checks the reports written beside a compile's output: the longest strings, the key usage list
 * and the range files of characters. Each fixture test fills real Blocks, CharacterList or
 * Translator objects, calls a writer on a path in the scratch folder, and compares the file's raw
 * bytes or the console text with literals. When its file can't be opened, the longest strings
 * writer only prints a message, while the key usage and range file writers also throw Stop.
 */
#include "side_reports.h"

#include <gtest/gtest.h>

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

class SideReportsTest : public ::testing::Test, protected ScratchFolder {
 protected:
  // Members are built in this order, so each finds what it refers to already there. The folder is
  // a base: it exists before path("log") is asked for and outlives the members.
  std::ostringstream console_;
  Diagnostics diagnostics_{console_, path("log")};
  Blocks blocks_{diagnostics_};
  RunOptions options_;
};

TEST(ReportText, BytesUpTo0xFFAndEscapesAboveIt) {
  const std::pair<std::u16string, std::string> cases[] = {
      {u"plain", "plain"},
      {u"caf\u009e", "caf\x9e"},
      {u"\u00ff\u0100", "\xff\\u0100"},
      {u"a\u3042b", "a\\u3042b"},
      {std::u16string(u"cut\0here", 8), "cut"},
  };
  for (const auto& [text, bytes] : cases) EXPECT_EQ(reportText(text), bytes);
}

TEST_F(SideReportsTest, LongestStringsInSlotOrder) {
  // Texts of 1 to 12 units: the 11th and 12th replace the two shortest, slots 0 and 1.
  for (int length = 1; length <= 12; ++length) {
    blocks_.storeEntry("K" + std::to_string(length), std::u16string(length, u'x'));
  }
  writeLongestStrings(blocks_.longest(), diagnostics_, path("longest_strings.txt"));
  std::string expected;
  for (int length : {11, 12, 3, 4, 5, 6, 7, 8, 9, 10}) {
    expected += std::to_string(length) + " K" + std::to_string(length) + " " +
                std::string(length, 'x') + "\n\n\n";
  }
  EXPECT_EQ(read("longest_strings.txt"), test_support::inTextMode(expected));
}

TEST_F(SideReportsTest, UnwritableLongestStringsLetsTheCompileGoOn) {
  blocks_.storeEntry("K", u"text");
  writeLongestStrings(blocks_.longest(), diagnostics_, path("no/longest_strings.txt"));
  EXPECT_EQ(console_.str(), "**** Couldn't open longest_strings.txt - check it is writable");
}

TEST_F(SideReportsTest, KeyUsageListsUpperCasedKeysInSortedOrder) {
  blocks_.storeEntry("abc", u"1");    // hash 0x5C7CFCB7
  blocks_.storeEntry("HELLO", u"2");  // hash 0x1E6F2C41
  // Sorted by hash, HELLO (0x1E6F2C41) comes before abc (0x5C7CFCB7), though abc was filed first.
  blocks_.sortAll(KeyLayout::hashes);
  writeKeyUsage(blocks_, path("a.alp"), diagnostics_);
  EXPECT_EQ(read("a.alp"), test_support::inTextMode("HELLO\nABC\n"));

  EXPECT_THROW(writeKeyUsage(blocks_, path("no/a.alp"), diagnostics_), Stop);
  EXPECT_EQ(console_.str(),
            "**** Couldn't open alphabetical text file key usage file - check it is writable");
}

TEST_F(SideReportsTest, RangeFileInCodeOrderWithCrLf) {
  CharacterList list(kCharacterList);
  // Added out of order. The expected bytes hold CR LF without inTextMode, so they are the same on
  // every platform.
  for (char16_t code : {0x3093, 0x00E9, 0x3042, 0x30AB}) list.add(code);
  writeRangeFile(list, path("used.txt"), diagnostics_);
  EXPECT_EQ(read("used.txt"),
            "-range 00e9-00e9\r\n-range 3042-3042\r\n-range 3093-3093\r\n"
            "-range 30ab-30ab\r\n");
}

TEST_F(SideReportsTest, RangeFilesOnlyForListsThatExist) {
  // Without a lookup there are no lists, and a file already there must be neither emptied nor
  // removed.
  std::ofstream(path("MissingLanguagecode.txt")) << "from an earlier run";
  Translator translator(options_, diagnostics_, blocks_);
  translator.clearMetrics();
  writeRangeFiles(translator, path("used.txt"), diagnostics_, path("MissingLanguagecode.txt"));
  EXPECT_FALSE(fs::exists(path("used.txt")));
  EXPECT_EQ(read("MissingLanguagecode.txt"), "from an earlier run");

  translator.lookupJapanese(u'\u3042');  // no metrics: used and missing
  writeRangeFiles(translator, path("used.txt"), diagnostics_, path("MissingLanguagecode.txt"));
  EXPECT_EQ(read("used.txt"), "-range 3042-3042\r\n");
  EXPECT_EQ(read("MissingLanguagecode.txt"), "-range 3042-3042\r\n");
}

TEST_F(SideReportsTest, UncreatableRangeFileStops) {
  CharacterList list(kCharacterList);
  list.add(0x3042);
  EXPECT_THROW(writeRangeFile(list, path("no/used.txt"), diagnostics_), Stop);
  EXPECT_EQ(console_.str(),
            "**** Couldn't open " + path("no/used.txt") + " - check it is writable");
}

}  // namespace
}  // namespace tavrix
