// The list of mission text keys at the very start of a source: "start", names separated by white
// space, "end"; in a 16-bit source only the low byte of each unit counts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "blocks.h"
#include "diagnostics.h"

namespace tavrix {

// Reads the list at the very start of `source` (if any) into blocks.missions() through
// addMissionName and returns the byte position where the body starts. The merge uses it too.
// `nameStarts`, when given, receives the byte position of each name's first character as the name
// begins, so that after a stop its last entry is the name being read.
std::size_t readMissionList(std::span<const std::uint8_t> source, bool wide,
                            Diagnostics& diagnostics, Blocks& blocks,
                            std::vector<std::size_t>* nameStarts = nullptr);

// Stops with "There may be more than one table..." when the body begins with a second list.
void checkSecondList(std::span<const std::uint8_t> source, std::size_t bodyStart, bool wide,
                     Diagnostics& diagnostics);

}  // namespace tavrix
