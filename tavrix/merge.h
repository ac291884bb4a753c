// The merge of several sources into one: their lists of mission text keys joined and sorted at
// the top, then their bodies in the order given, dialogue sources between two marker keys.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "blocks.h"
#include "diagnostics.h"

namespace tavrix {

inline constexpr char kMergedSourcePath[] = "temptxt.txt";

// Writes the merged source to `outputPath` and returns its bytes, which the compile reads instead
// of the file: another merge in the same folder may put its own file in that place meanwhile.
// Every input path is lower-cased in place (the first one is the run's input name afterwards); a
// path containing "dialogue" marks a dialogue source. `wide` selects the 16-bit form for the
// inputs and the merged file. Leaves the sorted merged list in blocks.missions().
std::vector<std::uint8_t> mergeSources(const std::string& outputPath, std::string& firstPath,
                                       std::span<std::string> furtherPaths, bool wide,
                                       Diagnostics& diagnostics, Blocks& blocks);

}  // namespace tavrix
