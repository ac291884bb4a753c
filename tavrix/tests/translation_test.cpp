#include "translation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "blocks.h"
#include "diagnostics.h"
#include "run_options.h"
#include "scratch_folder.h"

namespace tavrix {
namespace {

// One run's objects, with the console captured.
struct TranslatorRun {
  std::ostringstream console;
  Diagnostics diagnostics{console};
  Blocks blocks{diagnostics};
  RunOptions options;
  Translator translator{options, diagnostics, blocks};
};

// A file in a folder of its own, removed with the test.
class ScratchFile {
 public:
  explicit ScratchFile(const std::string& contents)
      : path_(folder_.write("metrics.dat", contents)) {}
  const std::string& path() const { return path_; }

 private:
  ScratchFolder folder_;
  std::string path_;
};

// A metrics file with one record per code, the other four numbers made up.
std::string metricsFile(const std::vector<unsigned>& codes) {
  std::string text = "METRICS1 font 5\r\n";
  for (unsigned code : codes) text += std::to_string(code) + " 1 2 -3 4\r\n";
  return text;
}

// The characters of a list as the range files name them, in the order of first use.
std::vector<std::string> names(const CharacterList& list) {
  std::vector<std::string> result;
  for (char16_t c : list.characters()) result.push_back(format("%04x", static_cast<unsigned>(c)));
  return result;
}

struct ByteCase {
  std::uint8_t byte;
  bool russian;
  bool noTranslation;
  bool netuiKey;
  char16_t expected;
};

TEST(TranslateByte, MapsByOptionsAndKey) {
  const ByteCase cases[] = {
      {0xE9, false, false, false, 158},   // Latin é
      {0xE9, true, false, false, 211},    // Cyrillic й
      {0xE9, false, true, false, 0xE9},   // -n
      {0xE9, false, false, true, 0xE9},   // netui key
      {0xE9, true, true, false, 0xE9},    // -n wins over -r
      {0xA1, false, false, false, 94},    // the lowest Latin entry
      {0xFC, false, false, false, 172},   // the highest Latin entry
      {0xA8, true, false, false, 177},    // the lowest Cyrillic entry
      {0xFF, true, false, false, 234},    // the highest Cyrillic entry
      {'A', false, false, false, 'A'},    // ASCII passes
      {'~', true, false, false, '~'},     // so do token characters
      {0x7F, false, false, false, 0x7F},  // the last byte below the maps
      {0x80, false, true, false, 0x80},   // no entry, but -n asks for none
  };
  for (const ByteCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "byte " << int(c.byte) << " russian " << c.russian << " -n "
                                    << c.noTranslation << " netui " << c.netuiKey);
    TranslatorRun run;
    run.options.russian = c.russian;
    run.options.noTranslation = c.noTranslation;
    EXPECT_EQ(run.translator.translateByte(c.byte, "K", c.netuiKey), c.expected);
    EXPECT_EQ(run.console.str(), "");
  }
}

// The bytes from 0x80 up that have an entry, found by translating each of them.
std::set<int> mappedBytes(bool russian) {
  std::set<int> mapped;
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    TranslatorRun run;
    run.options.russian = russian;
    try {
      run.translator.translateByte(static_cast<std::uint8_t>(byte), "K", false);
      mapped.insert(byte);
    } catch (const Stop&) {
    }
  }
  return mapped;
}

TEST(TranslateByte, EachMapHasExactlyItsEntries) {
  const std::set<int> latin = mappedBytes(false);
  EXPECT_EQ(latin.size(), 52u);
  // The holes of the Latin map among the letters: Ã, Å, Ð, Õ, ×, Ø, Ý, Þ and their small forms.
  for (int hole : {0xC3, 0xC5, 0xD0, 0xD5, 0xD7, 0xD8, 0xDD, 0xDE, 0xE3, 0xE5, 0xF0, 0xF5, 0xF7,
                   0xF8, 0xFD, 0xFE, 0xFF}) {
    EXPECT_EQ(latin.count(hole), 0u) << hole;
  }
  const std::set<int> cyrillic = mappedBytes(true);
  EXPECT_EQ(cyrillic.size(), 66u);
  for (int byte = 0xC0; byte <= 0xFF; ++byte) EXPECT_EQ(cyrillic.count(byte), 1u) << byte;
}

TEST(TranslateByte, UnknownCharacterGoesToTheConsoleOnlyAndStops) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path logPath =
      std::filesystem::temp_directory_path() /
      ("tavrix-log-" + std::to_string(test_support::processNumber()) + test->name());
  std::filesystem::remove(logPath);
  {
    std::ostringstream console;
    Diagnostics diagnostics(console, logPath.string());
    diagnostics.openLog();
    Blocks blocks(diagnostics);
    RunOptions options;
    Translator translator(options, diagnostics, blocks);
    EXPECT_THROW(translator.translateByte(0x80, "GREETING", false), Stop);
    EXPECT_EQ(console.str(), "**** GREETING Unknown character - ASCII code 128\n");
  }
  std::string logged;
  {
    std::ifstream log(logPath);
    logged.assign(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
  }
  EXPECT_EQ(logged.find("Unknown character"), std::string::npos);
  std::filesystem::remove(logPath);
}

TEST(ReadMetrics, KeepsRecordsInFileOrder) {
  ScratchFile file("METRICS1\tany\n5\n65 1 2 3 4\n-1 -2 3-4 5 0\n65601 0 0 0 0");
  TranslatorRun run;
  run.translator.readMetrics(file.path());
  const std::vector<MetricsRecord>& records = run.translator.metrics();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].code, 65);
  EXPECT_EQ(records[0].values, (std::array<int, 4>{1, 2, 3, 4}));
  EXPECT_EQ(records[1].code, 0xFFFF);  // -1 as an unsigned 16-bit code
  EXPECT_EQ(records[1].values, (std::array<int, 4>{-2, 3, 5, 0}));
  EXPECT_EQ(records[2].code, 65);  // 65601 keeps its low 16 bits
  EXPECT_EQ(run.console.str(), "");
}

TEST(ReadMetrics, ReadingAgainReplacesTheTable) {
  ScratchFile file(metricsFile({1, 2, 3}));
  TranslatorRun run;
  run.translator.readMetrics(file.path());
  run.translator.readMetrics(file.path());
  EXPECT_EQ(run.translator.metrics().size(), 3u);
  run.translator.clearMetrics();
  EXPECT_TRUE(run.translator.metrics().empty());
  EXPECT_EQ(run.translator.lookupJapanese(1), 32);
}

struct BadMetricsCase {
  const char* name;
  std::string contents;
  std::string console;
};

TEST(ReadMetrics, StopsOnBadFiles) {
  const std::string longWord(30, '1');
  const BadMetricsCase cases[] = {
      {"empty", "", "Error 74 : Japanese metrics file should begin with METRICS1\n"},
      {"other magic", "METRICS2 x 5\n",
       "Error 74 : Japanese metrics file should begin with METRICS1\n"},
      {"lower case", "metrics1 x 5\n",
       "Error 74 : Japanese metrics file should begin with METRICS1\n"},
      {"six", "METRICS1 x 6\n", "Error 75 : Header of Japanese metrics file should end with 5\n"},
      {"short header", "METRICS1 x\n",
       "Error 75 : Header of Japanese metrics file should end with 5\n"},
      {"letter", "METRICS1 x 5\n1 2 3 1a 5\n",
       "Error 76 : Expected only numbers as data in the Japanese metrics file\n"},
      {"short record", "METRICS1 x 5\n1 2 3 4 5\n6 7 8\n",
       "Error 76 : Expected only numbers as data in the Japanese metrics file\n"},
      {"plus sign", "METRICS1 x 5\n+1 2 3 4 5\n",
       "Error 76 : Expected only numbers as data in the Japanese metrics file\n"},
      {"long word", "METRICS1 x 5\n" + longWord + " 2 3 4 5\n",
       "**** A word in the Japanese metrics file is longer than 29 characters\n"},
  };
  for (const BadMetricsCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFile file(c.contents);
    TranslatorRun run;
    EXPECT_THROW(run.translator.readMetrics(file.path()), Stop);
    EXPECT_EQ(run.console.str(), c.console);
  }
}

TEST(ReadMetrics, AcceptsTwentyNineCharacterWords) {
  ScratchFile file("METRICS1 x 5\n" + std::string(28, '0') + "7 1 2 3 4\n");
  TranslatorRun run;
  run.translator.readMetrics(file.path());
  ASSERT_EQ(run.translator.metrics().size(), 1u);
  EXPECT_EQ(run.translator.metrics()[0].code, 7);
}

TEST(ReadMetrics, MissingFileIsError73) {
  TranslatorRun run;
  EXPECT_THROW(run.translator.readMetrics("no-such-folder/no-such-metrics.dat"), Stop);
  EXPECT_EQ(run.console.str(), "Error 73 : Couldn't open japanese metrics file\n");
}

TEST(ReadMetrics, HoldsAtMostTwoThousandRecords) {
  std::vector<unsigned> codes(kMetricsRecords);
  for (unsigned i = 0; i < codes.size(); ++i) codes[i] = 0x4E00 + i;
  {
    ScratchFile file(metricsFile(codes));
    TranslatorRun run;
    run.translator.readMetrics(file.path());
    EXPECT_EQ(run.translator.metrics().size(), kMetricsRecords);
    EXPECT_EQ(run.translator.lookupJapanese(0x4E00 + 1999), 1999 + 32);
  }
  codes.push_back(0x3042);
  ScratchFile file(metricsFile(codes));
  TranslatorRun run;
  EXPECT_THROW(run.translator.readMetrics(file.path()), Stop);
  EXPECT_EQ(run.console.str(), "**** The Japanese metrics file has more than 2000 records\n");
}

TEST(LookupJapanese, GivesPositionPlus32AndListsCharacters) {
  ScratchFile file(metricsFile({0x3041, 0x3043, 0x3042, 0x3042, 0x41}));
  TranslatorRun run;
  run.translator.readMetrics(file.path());
  EXPECT_FALSE(run.translator.usedCharacters());
  EXPECT_FALSE(run.translator.missingCharacters());

  EXPECT_EQ(run.translator.lookupJapanese(0x3042), 34);  // the first of its two records
  EXPECT_EQ(run.translator.lookupJapanese(u'A'), 36);
  EXPECT_EQ(run.translator.lookupJapanese(0x30A2), 32);  // no record
  EXPECT_EQ(run.translator.lookupJapanese(0x3042), 34);
  EXPECT_EQ(run.translator.lookupJapanese(0x30A2), 32);

  ASSERT_TRUE(run.translator.usedCharacters());
  ASSERT_TRUE(run.translator.missingCharacters());
  EXPECT_EQ(names(*run.translator.usedCharacters()),
            (std::vector<std::string>{"3042", "0041", "30a2"}));
  EXPECT_EQ(names(*run.translator.missingCharacters()), (std::vector<std::string>{"30a2"}));
  EXPECT_EQ(run.translator.usedCharacters()->capacity(), kCharacterList);
  EXPECT_EQ(run.console.str(), "");  // repeats are skipped without a message

  // Repeats are silent in the lists only: a repeat in a block is reported.
  run.blocks.storeEntry("K", u"a");
  run.blocks.storeEntry("K", u"b");
  EXPECT_NE(run.console.str().find("Duplicate key : K\n"), std::string::npos);
}

TEST(LookupJapanese, WithoutMetricsEveryCharacterIsMissing) {
  TranslatorRun run;
  EXPECT_EQ(run.translator.lookupJapanese(0x3042), 32);
  EXPECT_EQ(run.translator.lookupJapanese(0), 32);
  ASSERT_TRUE(run.translator.missingCharacters());
  EXPECT_EQ(names(*run.translator.missingCharacters()), (std::vector<std::string>{"3042", "0000"}));
}

TEST(LookupJapanese, FullListStopsEveryFurtherLookup) {
  ScratchFile file(metricsFile({0x20}));
  TranslatorRun run;
  run.translator.readMetrics(file.path());
  // The blank has a glyph and is looked up again while the list fills.
  EXPECT_EQ(run.translator.lookupJapanese(0x20), 32);
  for (char16_t unit = 0x100; unit < 0x100 + kCharacterList - 1; ++unit) {
    EXPECT_EQ(run.translator.lookupJapanese(0x20), 32);
    run.translator.lookupJapanese(unit);
  }
  EXPECT_EQ(run.translator.usedCharacters()->size(), kCharacterList);
  EXPECT_EQ(run.console.str(), "");
  // Even a character listed already: the capacity test comes first.
  EXPECT_THROW(run.translator.lookupJapanese(0x100), Stop);
  EXPECT_EQ(run.console.str(),
            "**** Max number of keys = 5500 blockname =  \nError 62 : too many keys\n");
  // The block name is the one of the entry being read; a character with a glyph stops too.
  run.blocks.setBlockName("M1");
  run.console.str("");
  EXPECT_THROW(run.translator.lookupJapanese(0x20), Stop);
  EXPECT_EQ(run.console.str(),
            "**** Max number of keys = 5500 blockname = M1 \nError 62 : too many keys\n");
}

}  // namespace
}  // namespace tavrix
