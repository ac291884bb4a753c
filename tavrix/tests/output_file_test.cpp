/*
 * Checks the report of block sizes and the bytes of the finished output file. Entries are stored
 * in Blocks and sorted, then writeOutputFile writes them in the form the options choose, with a
 * BlockSizeReport at hand for the sizes. The report opens its own file when it is constructed, so
 * it can stop a run before any output is written.
 */
#include "output_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "scratch_folder.h"
#include "test_platform.h"

namespace tavrix {
namespace {

namespace fs = std::filesystem;

class OutputFileTest : public ::testing::Test, protected ScratchFolder {
 protected:
  std::ostringstream console_;
  Diagnostics diagnostics_{console_, path("log")};
  Blocks blocks_{diagnostics_};
};

std::vector<std::size_t> order(const std::vector<BlockSizeReport::ChunkSize>& sizes) {
  std::vector<std::size_t> indexes;
  for (const auto& chunk : sizes) indexes.push_back(chunk.missionIndex);
  return indexes;
}

TEST(SortChunkSizes, ExchangeOrderOfEqualSizes) {
  // A stable sort would give 1 3 0 2; the exchanges leave the two 5s the other way round.
  std::vector<BlockSizeReport::ChunkSize> sizes{{0, 5}, {1, 9}, {2, 5}, {3, 9}};
  sortChunkSizes(sizes);
  EXPECT_EQ(order(sizes), (std::vector<std::size_t>{1, 3, 2, 0}));
}

TEST_F(OutputFileTest, SummaryWarnsFromSixteenKilobytesAndListsLargestFirst) {
  // The order of adding gives the indexes used below: SMALL is 0, EDGE is 1 and BELOW is 2.
  for (const char* name : {"SMALL", "EDGE", "BELOW"}) blocks_.addMissionName(name);
  {
    // The inner block ends the report's life before its file is read back.
    BlockSizeReport report(diagnostics_, path("block_sizes.txt"));
    report.addChunkSize(0, 100);
    report.addChunkSize(1, 16384);
    report.addChunkSize(2, 16383);
    report.reportChunkSizes(blocks_.missions());
  }
  // The limit itself already warns: 16384 is named, 16383 is not.
  EXPECT_EQ(console_.str(), "EDGE (size 16384 bytes) is >= 16384 bytes \n");
  EXPECT_EQ(read("block_sizes.txt"),
            test_support::inTextMode("\n\n ****************************************** \n\n"
                                     "EDGE 16384\nBELOW 16383\nSMALL 100\n"));
}

TEST_F(OutputFileTest, UnwritableReportStops) {
  EXPECT_THROW(BlockSizeReport(diagnostics_, path("no/block_sizes.txt")), Stop);
  EXPECT_EQ(console_.str(), "**** Couldn't open block_sizes.txt - check it is writable");
}

// The key offsets of 1-byte units count bytes, those of 2-byte units twice the unit index; a
// unit above 0xFF keeps only its low byte in 1-byte output.
TEST_F(OutputFileTest, KeyOffsetsFollowTheUnitWidth) {
  blocks_.storeEntry("A", u"ab");
  blocks_.storeEntry("B", u"\u0141c");
  blocks_.sortAll(KeyLayout::names);
  struct Case {
    bool wideOutput;
    std::string file;
  };
  // Each key takes 20 bytes, an offset of 4 and a name filled with zeros to 16, so two keys give
  // 0x28. The text ab and its closing zero take 3 units, so B starts at 3, or at 6 with 2-byte
  // units. The unit 0x0141 becomes 0x41 in the narrow file and the bytes 41 01 in the wide one.
  // The literals are split before c because the hex escape would otherwise take it in as another
  // digit.
  const Case cases[] = {
      {false, std::string("\x10\0\x08\0TKEY\x28\0\0\0", 12) + std::string("\0\0\0\0A", 5) +
                  std::string(15, '\0') + std::string("\3\0\0\0B", 5) + std::string(15, '\0') +
                  std::string("TDAT\6\0\0\0ab\0\x41"
                              "c\0",
                              14)},
      {true, std::string("\x10\0\x10\0TKEY\x28\0\0\0", 12) + std::string("\0\0\0\0A", 5) +
                 std::string(15, '\0') + std::string("\6\0\0\0B", 5) + std::string(15, '\0') +
                 std::string("TDAT\x0c\0\0\0a\0b\0\0\0\x41\x01"
                             "c\0\0\0",
                             20)},
  };
  for (const Case& c : cases) {
    RunOptions options;
    // Writes the keys as names, matching the layout they were sorted by above.
    options.hashKeys = false;
    options.wideOutput = c.wideOutput;
    BlockSizeReport report(diagnostics_, path("block_sizes.txt"));
    writeOutputFile(path("out.wlt"), options, blocks_, report, diagnostics_);
    EXPECT_EQ(read("out.wlt"), c.file) << c.wideOutput;
  }
}

TEST_F(OutputFileTest, UncreatableOutputStopsWithError2) {
  RunOptions options;
  // The report's own path is writable, so the Stop expected below comes from the output file.
  BlockSizeReport report(diagnostics_, path("block_sizes.txt"));
  EXPECT_THROW(writeOutputFile(path("no/out.wlt"), options, blocks_, report, diagnostics_), Stop);
  EXPECT_EQ(console_.str(), "Error 2 : cannot open output file\n");
}

}  // namespace
}  // namespace tavrix
