// The source format: the list of mission text keys, and the 8-bit and 16-bit readers that file
// every complete entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "blocks.h"
#include "diagnostics.h"
#include "translation.h"

namespace tavrix {

// Reads the list at the very start of `source` (if any) into blocks.missions() through
// addMissionName and returns the byte position where the body starts. The merge uses it too.
std::size_t readMissionList(std::span<const std::uint8_t> source, bool wide,
                            Diagnostics& diagnostics, Blocks& blocks);

// Stops with "There may be more than one table..." when the body begins with a second list.
void checkSecondList(std::span<const std::uint8_t> source, std::size_t bodyStart, bool wide,
                     Diagnostics& diagnostics);

// The "~" state, kept across the run (set to outside by the compile).
struct TildeState {
  bool inside = false;
  std::size_t count = 0;
};

class SourceReader {
 public:
  SourceReader(Diagnostics& diagnostics, Blocks& blocks, Translator& translator,
               TildeState& tilde);
  void readSource8(std::span<const std::uint8_t> body);
  void readSource16(std::span<const std::uint8_t> body);
};

}  // namespace tavrix
