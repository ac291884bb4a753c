// The settings of one run, filled from the command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrix {

struct RunOptions {
  // 4-byte hashes (true) or 16-byte names in the key blocks: "-key 4" asks for hashes, "-names"
  // (not in the usage text) for names.
  bool hashKeys = true;
  bool wideOutput = false;                   // "-bytes 2": 2-byte text units in the output
  bool noTranslation = false;                // "-n"
  bool russian = false;                      // "-r": the Cyrillic map instead of the Latin one
  bool wideSource = false;                   // "-j" or "-f": the source is UTF-16LE
  std::optional<std::string> metricsPath;    // "-j"
  std::optional<std::string> usedCharsPath;  // "-f"
  std::optional<std::string> inputName;
  std::string outputPath;    // "-out" keeps its first 255 characters
  std::string keyUsagePath;  // the output name with ".alp"
  std::string sourcePath;    // the input name, or "temptxt.txt" after "-m"
  // After "-m": what the merge wrote to "temptxt.txt", which the compile takes from here rather
  // than read back from a file that a merge running beside this one in the same folder may have
  // replaced.
  std::optional<std::vector<std::uint8_t>> mergedSource;
  bool namesFixed = false;  // "-out" appeared: the output names are not derived again
};

}  // namespace tavrix
