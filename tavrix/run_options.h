// The settings of one run, filled from the command line.
#pragma once

#include <optional>
#include <string>

namespace tavrix {

struct RunOptions {
  bool hashKeys = true;        // "-key": 4-byte hashes (true) or 16-byte names in the key blocks
  bool wideOutput = false;     // "-bytes 2": 2-byte text units in the output
  bool noTranslation = false;  // "-n"
  bool russian = false;        // "-r": the Cyrillic map instead of the Latin one
  bool wideSource = false;     // "-j" or "-f": the source is UTF-16LE
  std::optional<std::string> metricsPath;    // "-j"
  std::optional<std::string> usedCharsPath;  // "-f"
  std::optional<std::string> inputName;
  std::string outputPath;
  std::string keyUsagePath;
  std::string sourcePath;
  bool namesFixed = false;  // "-out" appeared: the output names are not derived again
};

}  // namespace tavrix
