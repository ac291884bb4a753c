/*
 * Runs parseWlt on sound files, on files it must refuse with FormatError, on files it reads with a
 * warning, and on files with random bytes changed. The sound inputs are plainHashFile, with hashes
 * and one-byte units, and missionNameFile, with a block table, names and two-byte units. Most
 * damage cases overwrite fixed byte positions in a fresh copy of one of them, so a change to a
 * fixture's layout also moves the fields these tests aim at.
 */
#include "wlt_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "wlt_fixtures.h"
#include "wlt_print.h"

namespace wltdump {
namespace {

using testing::missionNameFile;
using testing::plainHashFile;
using testing::putU32;

// No decoder is passed, so the results show font codes, such as {158}, and don't depend on a
// character map.
std::vector<std::string> texts(const Block& block) {
  std::vector<std::string> result;
  for (const Key& key : block.keys) result.push_back(readableText(block, key));
  return result;
}

TEST(ParseWlt, ReadsAFileWithoutTableWithHashesAndByteUnits) {
  // Bytes 0 to 3 are the header, 4 to 11 the TKEY tag and size, 12 to 27 two entries of offset and
  // hash, 28 to 35 the TDAT tag and size, and 36 to 43 the texts.
  const WltFile file = parseWlt(plainHashFile());
  EXPECT_EQ(file.fileSize, 44u);
  EXPECT_EQ(file.layout, KeyLayout::hashes);
  EXPECT_EQ(file.unitBits, 8u);
  EXPECT_FALSE(file.table.has_value());
  ASSERT_EQ(file.blocks.size(), 1u);
  const Block& main = file.blocks[0];
  EXPECT_EQ(main.name, "MAIN");
  EXPECT_EQ(main.offset, 4u);
  EXPECT_EQ(main.end, 44u);
  EXPECT_EQ(main.dataBytes, 8u);
  ASSERT_EQ(main.keys.size(), 2u);
  EXPECT_EQ(main.keys[0].hash, 0x5C7CFCB7u);
  EXPECT_EQ(main.keys[1].hash, 0xDEADBEEFu);
  // The first text takes four bytes and its closing zero, so the second starts at 5.
  EXPECT_EQ(main.keys[1].textOffset, 5u);
  EXPECT_EQ(texts(main), (std::vector<std::string>{"caf{158}", "ok"}));
  EXPECT_TRUE(file.warnings.empty());
}

TEST(ParseWlt, ReadsAFileWithTableWithNamesAndTwoByteUnits) {
  const WltFile file = parseWlt(missionNameFile());
  EXPECT_EQ(file.layout, KeyLayout::names);
  EXPECT_EQ(file.unitBits, 16u);
  ASSERT_TRUE(file.table.has_value());
  ASSERT_EQ(file.table->size(), 2u);
  EXPECT_EQ((*file.table)[0].name, "MAIN");
  // The header, table tag and table size take 12 bytes and the two entries 12 each, which puts the
  // first block at 36.
  EXPECT_EQ((*file.table)[0].offset, 36u);
  EXPECT_EQ((*file.table)[1].name, "M1");
  EXPECT_EQ((*file.table)[1].offset, 80u);

  ASSERT_EQ(file.blocks.size(), 2u);
  // From 36, the key tag and size take 8 bytes, one entry 20, the text tag and size 8, and "Hi"
  // with its zero 6. Two fill bytes then bring the mission block to 80.
  EXPECT_EQ(file.blocks[0].end, 78u);
  ASSERT_EQ(file.blocks[0].keys.size(), 1u);
  EXPECT_EQ(file.blocks[0].keys[0].name, "HELLO");
  EXPECT_EQ(texts(file.blocks[0]), (std::vector<std::string>{"Hi"}));

  const Block& mission = file.blocks[1];
  EXPECT_EQ(mission.name, "M1");
  EXPECT_EQ(mission.offset, 80u);
  EXPECT_EQ(mission.end, 152u);
  ASSERT_EQ(mission.keys.size(), 2u);
  EXPECT_EQ(mission.keys[0].name, "BYE");
  EXPECT_EQ(mission.keys[0].textOffset, 4u);  // twice the unit index
  EXPECT_EQ(mission.keys[1].name, "GREET");
  // Keys are sorted by name, not by text position: BYE comes first although its text lies behind
  // GREET's.
  EXPECT_EQ(texts(mission), (std::vector<std::string>{"y", "{12354}"}));
  EXPECT_TRUE(file.warnings.empty());
}

// A file ends right behind its last text block, so every shorter prefix is missing something.
TEST(ParseWlt, RefusesEveryTruncation) {
  for (const auto& whole : {plainHashFile(), missionNameFile()}) {
    // Starts at 0, so the empty file is covered too, and stops short of the full size, which is
    // valid.
    for (std::size_t length = 0; length < whole.size(); ++length) {
      const std::vector<std::uint8_t> prefix(whole.begin(), whole.begin() + length);
      EXPECT_THROW(parseWlt(prefix), FormatError) << "prefix of " << length << " bytes";
    }
  }
}

// One way to break a sound file. The fixture is a function, so each case gets fresh bytes and no
// damage carries over to the next.
struct Malformed {
  const char* what;
  std::vector<std::uint8_t> (*fixture)();
  std::function<void(std::vector<std::uint8_t>&)> damage;
  const char* message;  // a part of the error's message
};

TEST(ParseWlt, RefusesMalformedFiles) {
  // The values sit at the edge of the rule they break. A text size of 9 asks for one byte more
  // than the 8 left, and key offset 8 is the first byte behind the texts. The key size 0xFFFFFFF8
  // is a multiple of 8, so it passes that check and must fail on length, where a 32-bit sum of
  // position and size could wrap.
  const std::vector<Malformed> cases = {
      {"key width 8", plainHashFile, [](auto& b) { b[0] = 8; }, "key width 8"},
      {"12 bits per unit", plainHashFile, [](auto& b) { b[2] = 12; }, "12 bits"},
      {"no key tag", plainHashFile, [](auto& b) { b[5] = 'X'; }, "expected \"TKEY\""},
      {"no text tag", plainHashFile, [](auto& b) { b[31] = 'X'; }, "expected \"TDAT\""},
      {"key size not whole entries", plainHashFile, [](auto& b) { putU32(b, 8, 12); },
       "not a multiple of 8"},
      {"key block past the end", plainHashFile, [](auto& b) { putU32(b, 8, 0xFFFFFFF8); },
       "needs 4294967288 bytes"},
      {"text block past the end", plainHashFile, [](auto& b) { putU32(b, 32, 9); },
       "text block of MAIN"},
      {"key offset past its texts", plainHashFile, [](auto& b) { putU32(b, 20, 8); },
       "points to byte 8 of a text block of 8 bytes"},
      {"text without closing zero", plainHashFile, [](auto& b) { b[43] = 'x'; }, "no closing zero"},
      {"table size zero", missionNameFile, [](auto& b) { putU32(b, 8, 0); },
       "not a positive multiple of 12"},
      {"table size not whole entries", missionNameFile, [](auto& b) { putU32(b, 8, 30); },
       "not a positive multiple of 12"},
      {"table past the end", missionNameFile, [](auto& b) { putU32(b, 8, 240); },
       "block table at byte 12"},
      {"block offset past the end", missionNameFile, [](auto& b) { putU32(b, 32, 152); },
       "points to byte 152, but the file ends at byte 152"},
      {"block offset inside the table", missionNameFile, [](auto& b) { putU32(b, 32, 20); },
       "points to byte 20, inside the table"},
      {"odd size with 2-byte units", missionNameFile, [](auto& b) { putU32(b, 68, 5); },
       "odd for 2-byte units"},
      {"key offset inside a unit", missionNameFile, [](auto& b) { putU32(b, 96, 3); },
       "inside a 2-byte unit"},
  };
  for (const Malformed& bad : cases) {
    std::vector<std::uint8_t> bytes = bad.fixture();
    bad.damage(bytes);
    try {
      parseWlt(bytes);
      ADD_FAILURE() << bad.what << ": accepted";
    } catch (const FormatError& error) {
      // The message must match as well, so a file refused for a different reason fails the test.
      EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos)
          << bad.what << ": " << error.what();
    }
  }
}

// Two table entries for one mission block: each block reads well alone.
TEST(ParseWlt, RefusesBlocksThatOverlap) {
  // The table ends at 48, where MAIN starts; MAIN takes 28 bytes up to 76, and M1 takes 36 from
  // there to 112. The second and third entries both point to 76, so the third block starts before
  // the second has ended.
  const std::vector<std::uint8_t> bytes = testing::Bytes()
                                              .u16(4)
                                              .u16(8)
                                              .tag("TABL")
                                              .u32(36)
                                              .text("MAIN", 8)
                                              .u32(48)
                                              .text("M1", 8)
                                              .u32(76)
                                              .text("M1", 8)
                                              .u32(76)
                                              .tag("TKEY")
                                              .u32(8)
                                              .u32(0)
                                              .u32(1)
                                              .tag("TDAT")
                                              .u32(4)
                                              .raw({'a', 'b', 0, 0})
                                              .text("M1", 8)
                                              .tag("TKEY")
                                              .u32(8)
                                              .u32(0)
                                              .u32(2)
                                              .tag("TDAT")
                                              .u32(4)
                                              .raw({'c', 0, 0, 0})
                                              .done();
  ASSERT_EQ(bytes.size(), 112u);
  try {
    parseWlt(bytes);
    ADD_FAILURE() << "accepted";
  } catch (const FormatError& error) {
    EXPECT_STREQ(error.what(), "block M1 at byte 76 overlaps block M1, which ends at byte 112");
  }
}

// These faults leave every text reachable, so parseWlt must return the file and report them in
// warnings.
TEST(ParseWlt, WarnsAboutBrokenConventionsButReadsOn) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> (*fixture)();
    std::function<void(std::vector<std::uint8_t>&)> change;
    const char* warning;
  };
  // Each change breaks one convention. Hash 1 sorts below 0x5C7CFCB7, "ZYE" sorts behind "GREET",
  // byte 81 turns the block's own name into M2 while the table still says M1, and byte 79 is fill
  // between the two blocks.
  const std::vector<Case> cases = {
      {"hashes out of order", plainHashFile, [](auto& b) { putU32(b, 24, 0x00000001); },
       "key 1 of MAIN is not in ascending order"},
      {"names out of order", missionNameFile, [](auto& b) { b[100] = 'Z'; },
       "key 1 of M1 is not in ascending order"},
      {"mission names itself otherwise", missionNameFile, [](auto& b) { b[81] = '2'; },
       "names itself M2"},
      {"non-zero fill", missionNameFile, [](auto& b) { b[79] = 7; }, "non-zero fill at byte 79"},
      {"bytes behind the last block", plainHashFile, [](auto& b) { b.push_back(0); },
       "1 bytes behind MAIN"},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes = c.fixture();
    c.change(bytes);
    const WltFile file = parseWlt(bytes);
    // Exactly one warning is expected, so a change that sets off a second one fails too. The
    // assertion also guards the index below.
    ASSERT_EQ(file.warnings.size(), 1u) << c.what;
    EXPECT_NE(file.warnings[0].find(c.warning), std::string::npos)
        << c.what << ": " << file.warnings[0];
  }
}

}  // namespace
}  // namespace wltdump

namespace wltdump {
namespace {

// Bytes changed at random: the reader either reads the file or refuses it, and never reads
// outside it (run under the sanitizers to see the latter).
TEST(ParseWlt, SurvivesRandomDamage) {
  // The fixed seed gives the same damage on every run, so a failure can be reproduced.
  std::uint32_t state = 12345;
  const auto next = [&state] {
    state = state * 1103515245u + 12345u;
    // The lowest bits of such a generator repeat after very few steps, so they are dropped.
    return state >> 8;
  };
  for (const auto& whole : {testing::plainHashFile(), testing::missionNameFile()}) {
    for (int round = 0; round < 3000; ++round) {
      std::vector<std::uint8_t> bytes = whole;
      // One to four writes. They may hit the same byte or write the value already there, so some
      // rounds still parse a sound file.
      const int changes = 1 + static_cast<int>(next() % 4);
      for (int i = 0; i < changes; ++i) {
        bytes[next() % bytes.size()] = static_cast<std::uint8_t>(next());
      }
      try {
        const WltFile file = parseWlt(bytes);
        for (const Block& block : file.blocks) {
          for (const Key& key : block.keys) {
            // The range must lie within the block's units before readableText walks it.
            ASSERT_LE(key.textStart + key.textLength, block.units.size());
            // The result is dropped; the call is there to read every unit of the text.
            readableText(block, key);
          }
        }
      } catch (const FormatError&) {
      }
    }
  }
}

}  // namespace
}  // namespace wltdump
