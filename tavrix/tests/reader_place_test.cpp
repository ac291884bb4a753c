// What the readers tell a tool about where they stand: every entry with its key and text places,
// the place of a stop, and where each name of the list of mission text keys starts.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "blocks.h"
#include "diagnostics.h"
#include "mission_list_reader.h"
#include "reader_test_support.h"
#include "run_options.h"
#include "source_reader.h"
#include "translation.h"

namespace tavrix {
namespace {

struct SeenEntry {
  std::string key;
  std::u16string text;
  std::size_t keyStart;
  std::size_t textStart;
  std::size_t bracket;
  bool last;
  bool operator==(const SeenEntry&) const = default;
};

class EntryRecorder : public EntryListener {
 public:
  void entryRead(std::string_view key, std::u16string_view text, const ReaderPlace& place,
                 bool last) override {
    seen.push_back({std::string(key), std::u16string(text), place.keyStart, place.textStart,
                    place.character, last});
  }
  std::vector<SeenEntry> seen;
};

struct PlaceRun : ReadParts {
  SourceReader reader{diagnostics, blocks, translator, tilde};
  EntryRecorder recorder;
  PlaceRun() { reader.setListener(&recorder); }
};

TEST(ReaderPlaceTest, EveryEntryIsToldWithItsPlacesTheEmptyAndTheLastOnesToo) {
  PlaceRun run;
  //                           012345678901234567890123456
  run.reader.readSource8(bytes("[A] one {c} two [B][C]  end"));
  const std::vector<SeenEntry> expected = {
      {"A", u"one two", 1, 4, 16, false},
      {"B", u"", 17, 17, 19, false},
      {"C", u"end", 20, 24, 27, true},
  };
  EXPECT_EQ(run.recorder.seen, expected);
  EXPECT_EQ(run.blocks.mainBlock().keys.size(), 1u);  // only A is filed
}

TEST(ReaderPlaceTest, AZeroByteEndsTheTextFiledButNotTheTextTold) {
  PlaceRun run;
  run.reader.readSource8(bytes(std::string_view("[A]ab\0cd [B]", 13)));
  ASSERT_EQ(run.recorder.seen.size(), 2u);
  EXPECT_EQ(run.recorder.seen[0].text, std::u16string(u"ab\0cd", 5));
  EXPECT_EQ(run.blocks.mainBlock().data.size(), 3u);  // "ab" and its zero unit
}

TEST(ReaderPlaceTest, A16BitBodyBehindItsListIsToldInUnitsCountedFromTheBody) {
  PlaceRun run;
  // Without a metrics file a character outside a token becomes a blank. Behind the byte-order
  // mark "[" is unit 0, "~" 3, the second "[" 9 and "y" 15 of 16.
  run.reader.readSource(wideBytes(u"\uFEFF[A]~\u3042~ x [B][C]y"), 2, true);
  const std::vector<SeenEntry> expected = {
      {"A", u"~\u3042~ \u0020", 1, 3, 9, false},
      {"B", u"", 10, 10, 12, false},
      {"C", u"\u0020", 13, 15, 16, true},
  };
  EXPECT_EQ(run.recorder.seen, expected);
}

TEST(ReaderPlaceTest, A16BitKeyCharacterAbove0xFFStopsWhereItStands) {
  struct Case {
    std::u16string body;
    std::size_t character;
  };
  const Case cases[] = {
      {u"[K\u3042] x", 2},
      {u"[A] x [BC\u3042", 9},
      {u"[\u3042", 1},
  };
  for (const Case& c : cases) {
    PlaceRun run;
    EXPECT_THROW(run.reader.readSource16(wideBytes(c.body)), Stop);
    EXPECT_EQ(run.reader.place().character, c.character);
    EXPECT_EQ(run.console.str().rfind("Error 79 :", 0), 0u) << run.console.str();
  }
}

TEST(ReaderPlaceTest, TheLastKeyWithoutTextIsToldAsLastAndAClosingCommentDoesNotHideIt) {
  PlaceRun run;
  run.reader.readSource8(bytes("[A] x [END] {closing}"));
  ASSERT_EQ(run.recorder.seen.size(), 2u);
  EXPECT_EQ(run.recorder.seen[1].key, "END");
  EXPECT_TRUE(run.recorder.seen[1].last);
  EXPECT_EQ(run.recorder.seen[1].text, u"");
}

TEST(ReaderPlaceTest, AStopLeavesTheCharacterAtFaultAndTheOpenComment) {
  struct Case {
    std::string body;
    std::size_t character;
  };
  const Case cases[] = {
      {"[A] x]", 5},        // 90 at the "]"
      {"[A B]", 2},         // 91 at the blank
      {"[A] x[B]", 5},      // 64 at the "["
      {"[A] x } y", 6},     // 68 at the "}"
      {"[A] {x {y}", 7},    // 69 at the second "{"
      {"[A] x {open", 11},  // 66 at the end
      {"[A", 2},            // 42 at the end
      {"[A] \x80", 4},      // no map entry
  };
  for (const Case& c : cases) {
    PlaceRun run;
    EXPECT_THROW(run.reader.readSource8(bytes(c.body)), Stop) << c.body;
    EXPECT_EQ(run.reader.place().character, c.character) << c.body;
  }
  PlaceRun open;
  EXPECT_THROW(open.reader.readSource8(bytes("[A] x {open")), Stop);
  EXPECT_EQ(open.reader.place().commentStart, 6u);
}

TEST(ReaderPlaceTest, AStopWhileFilingLeavesTheBracketThatCompletedTheEntry) {
  PlaceRun run;
  EXPECT_THROW(run.reader.readSource8(bytes("[K:M9] x [Z]")), Stop);  // 72: M9 is not listed
  EXPECT_EQ(run.reader.place().character, 9u);
  EXPECT_EQ(run.reader.place().keyStart, 1u);
}

TEST(ReaderPlaceTest, ListNamesAreToldWhereTheyStartTheFailingOneLast) {
  PlaceRun run;
  std::vector<std::size_t> starts;
  EXPECT_EQ(readMissionList(bytes("start\n M1 M22\nend"), false, run.diagnostics, run.blocks,
                            &starts),
            17u);
  EXPECT_EQ(starts, (std::vector<std::size_t>{7, 10}));

  PlaceRun twice;
  std::vector<std::size_t> failing;
  EXPECT_THROW(
      readMissionList(bytes("start M1 M2 M1 end"), false, twice.diagnostics, twice.blocks, &failing),
      Stop);
  EXPECT_EQ(failing.back(), 12u);
}

}  // namespace
}  // namespace tavrix
