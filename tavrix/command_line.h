// The command line of a run: its options, the names derived from the input name, the usage text
// and the banner.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "blocks.h"
#include "diagnostics.h"
#include "run_options.h"

namespace tavrix {

inline constexpr std::size_t kFileNameMax = 255;

// The characters of `name` before its first "." (all of it without one), then `extension`.
std::string deriveName(std::string_view name, std::string_view extension);

// Echoes the empty line, the version line and the ownership line.
void showBanner(Diagnostics& diagnostics);

// Echoes the six usage lines, closes the log and stops.
[[noreturn]] void showUsage(Diagnostics& diagnostics);

// The answer to "--help": every option the command line takes, the exit status and where the
// files go. Printed alone, without the banner and without a log.
std::string helpText();

// Reads `words` (the words after the program name) into `options`. A "-m" runs the merge into
// "temptxt.txt" as soon as its names have been read, filling blocks.missions() on the way.
void parseCommandLine(std::span<const std::string> words, RunOptions& options,
                      Diagnostics& diagnostics, Blocks& blocks);

}  // namespace tavrix
