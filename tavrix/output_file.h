// The compiled string-table file (".wlt") and the block-size report "block_sizes.txt".
//
// File layout, all numbers little-endian: a 4-byte header (key width 4 or 16, bits per text unit
// 8 or 16); with missions a block table ("TABL", its size, then 12-byte entries of an 8-byte
// name and a 4-byte offset: "MAIN" first, then one per mission); the main block; then each
// mission block at a multiple of 4, behind its 8-byte name. A block is a key block ("TKEY", size,
// entries of a text offset and a hash or a 16-byte name) and a text block ("TDAT", size, units).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "blocks.h"
#include "diagnostics.h"
#include "run_options.h"
#include "text_file.h"

namespace tavrix {

// "block_sizes.txt": the size of every block as it is written, then the missions by size.
class BlockSizeReport {
 public:
  // Opens the report; a failure prints its message to the console and stops.
  BlockSizeReport(Diagnostics& diagnostics, const std::string& path = "block_sizes.txt");

  void write(std::string_view text);
  void addChunkSize(std::size_t missionIndex, std::uint32_t size);

  // Sorts the mission sizes, largest first, warns about each of 16384 bytes or more, writes the
  // summary and closes the report.
  void reportChunkSizes(const MissionList& missions);

  struct ChunkSize {
    std::size_t missionIndex = 0;
    std::uint32_t size = 0;
  };
  const std::vector<ChunkSize>& chunkSizes() const { return chunkSizes_; }

 private:
  Diagnostics& diagnostics_;
  TextFile file_;
  std::vector<ChunkSize> chunkSizes_;
};

// The exchange sort of the summary: position i swaps with each later j whose size is larger.
void sortChunkSizes(std::vector<BlockSizeReport::ChunkSize>& sizes);

// Creates `path` (error 2), writes the whole file from the sorted blocks and closes it (error 3).
void writeOutputFile(const std::string& path, const RunOptions& options, Blocks& blocks,
                     BlockSizeReport& report, Diagnostics& diagnostics);

}  // namespace tavrix
