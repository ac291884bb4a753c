/*
 * Checks the reading of a metrics file from its smallest step up: splitting text into words,
 * turning a word into a number, and parsing a whole file into records. parseMetrics is expected to
 * report a bad file through its fault and faultWord fields, keeping the records read before the
 * fault.
 */
#include "metrics_file.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace tavrix {
namespace {

TEST(ReadWord, SplitsAtWhiteSpace) {
  const std::string_view text = " \tone\r\ntwo  three";
  // readWord moves this position past the word it returns, so repeated calls walk through the
  // text, and at the end further calls keep giving nothing.
  std::size_t position = 0;
  EXPECT_EQ(readWord(text, position), "one");
  EXPECT_EQ(readWord(text, position), "two");
  EXPECT_EQ(readWord(text, position), "three");
  EXPECT_EQ(readWord(text, position), std::nullopt);
  EXPECT_EQ(readWord(text, position), std::nullopt);
  position = 0;
  EXPECT_EQ(readWord(" \r\n", position), std::nullopt);
}

TEST(AtoiValue, ReadsSignAndLeadingDigits) {
  // Reading stops at the first character that is no digit, so "12-3" gives 12, and "--5" gives 0
  // because the second sign already ends it.
  const std::pair<std::string_view, int> cases[] = {
      {"0", 0},   {"42", 42}, {"-7", -7}, {"12-3", 12},      {"-", 0},
      {"--5", 0}, {"007", 7}, {"-0", 0},  {"4294967297", 1},  // wraps at 32 bits
  };
  for (const auto& [word, value] : cases) EXPECT_EQ(atoiValue(word), value) << word;
}

struct FaultCase {
  const char* name;
  std::string text;
  MetricsFault fault;
  std::string word;
  std::size_t recordsBefore;
};

// The dump tool names the fault, the word and the record from these fields.
TEST(ParseMetrics, NamesTheFirstFaultAndItsWord) {
  const std::string longWord(30, '9');
  const FaultCase cases[] = {
      {"sound", "METRICS1 x 5 32 1 2 3 4", MetricsFault::none, "", 1},
      {"other magic", "METRICS2 x 5", MetricsFault::noMagic, "METRICS2", 0},
      {"empty", "", MetricsFault::noMagic, "", 0},
      {"not five", "METRICS1 x 6 1 2 3 4 5", MetricsFault::notFive, "6", 0},
      {"letter in record 1", "METRICS1 x 5 32 1 2 3 4 1a 1 2 3 4", MetricsFault::notANumber, "1a",
       1},
      {"ends inside record 0", "METRICS1 x 5 32 1 2", MetricsFault::notANumber, "", 0},
      {"long word in the header", "METRICS1 " + longWord + " 5", MetricsFault::wordTooLong,
       longWord, 0},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    const MetricsFile file = parseMetrics(c.text);
    EXPECT_EQ(file.fault, c.fault);
    // The word is empty where the text ended before the word that was needed.
    EXPECT_EQ(file.faultWord, c.word);
    EXPECT_EQ(file.records.size(), c.recordsBefore);
  }
}

TEST(ParseMetrics, TheRecordBeyondTheLimitIsAFault) {
  std::string text = "METRICS1 x 5\n";
  // The "<=" writes one record too many, numbered from 0, so the surplus record begins with the
  // limit itself, and that is the word the fault must name.
  for (std::size_t i = 0; i <= kMetricsRecords; ++i) text += std::to_string(i) + " 0 0 0 0\n";
  const MetricsFile file = parseMetrics(text);
  EXPECT_EQ(file.fault, MetricsFault::tooManyRecords);
  EXPECT_EQ(file.records.size(), kMetricsRecords);
  EXPECT_EQ(file.faultWord, std::to_string(kMetricsRecords));
}

}  // namespace
}  // namespace tavrix
