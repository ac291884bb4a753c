/*
 * Checks the printer by comparing its whole output, so a change to spacing, order or wording fails
 * here. Most tests send fixture bytes through parseWlt and printWlt with printed; the last calls
 * readableText on a block built by hand.
 */
#include "wlt_print.h"

#include <gtest/gtest.h>

#include <sstream>

#include "wlt_fixtures.h"

namespace wltdump {
namespace {

std::string printed(const std::vector<std::uint8_t>& bytes, const PrintOptions& options) {
  std::ostringstream out;
  printWlt(parseWlt(bytes), options, out);
  return out.str();
}

// Rows keep file order, so BYE with offset 4 comes before GREET with offset 0. The unit 0x3042
// appears as its decimal code, 12354.
TEST(PrintWlt, PrintsTableBlocksNamesAndTexts) {
  EXPECT_EQ(printed(testing::missionNameFile(), {}),
            "file: 152 bytes, key width 16 (names), 16-bit units\n"
            "table: 2 entries\n"
            "  MAIN     36\n"
            "  M1       80\n"
            "block MAIN at 36: 1 keys, 6 text bytes, ends at 78\n"
            "  HELLO                 0 \"Hi\"\n"
            "block M1 at 80: 2 keys, 8 text bytes, ends at 152\n"
            "  BYE                   4 \"y\"\n"
            "  GREET                 0 \"{12354}\"\n"
            "total: 2 blocks, 3 keys, 14 text bytes\n");
}

// The list holds abc in lower case with a carriage return, the fixture the hash of ABC, and the
// two must still meet.
TEST(PrintWlt, NamesHashesFromAKeyList) {
  KeyNames names;
  std::istringstream list("abc\r\n");
  names.read(list);
  PrintOptions options;
  options.keyNames = &names;
  EXPECT_EQ(printed(testing::plainHashFile(), options),
            "file: 44 bytes, key width 4 (hashes), 8-bit units\n"
            "table: none\n"
            "block MAIN at 4: 2 keys, 8 text bytes, ends at 44\n"
            "  0x5C7CFCB7 abc                   0 \"caf{158}\"\n"
            "  0xDEADBEEF ?                     5 \"ok\"\n"
            "total: 1 blocks, 2 keys, 8 text bytes\n");
}

// Both options together: the table stays whole, while the totals count M1 alone.
TEST(PrintWlt, SummaryAndOneBlock) {
  PrintOptions options;
  options.summary = true;
  options.block = "M1";
  EXPECT_EQ(printed(testing::missionNameFile(), options),
            "file: 152 bytes, key width 16 (names), 16-bit units\n"
            "table: 2 entries\n"
            "  MAIN     36\n"
            "  M1       80\n"
            "block M1 at 80: 2 keys, 8 text bytes, ends at 152\n"
            "total: 1 blocks, 2 keys, 8 text bytes\n");
}

TEST(ReadableText, EscapesEverythingOutsidePrintableAscii) {
  Block block;
  block.units = {u'a', u'{', u'~', 0x1F, 0x7F, 0xFF, 0x3042, u' ', 0};
  Key key;
  key.textStart = 0;
  // Eight units leave out the closing zero.
  key.textLength = 8;
  EXPECT_EQ(readableText(block, key), "a{123}~{31}{127}{255}{12354} ");
}

}  // namespace
}  // namespace wltdump
