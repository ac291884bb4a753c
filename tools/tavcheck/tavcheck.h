// One run of the checker: the command line, the metrics file, the reference, every source in
// turn, and the exit status.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace tavcheck {

// `out` receives the findings and statistics (or the JSON document), `err` the usage errors, the
// files that can't be read and, when `progress`, a progress line per source.
int runTavcheck(std::span<const std::string> words, std::ostream& out, std::ostream& err,
                bool progress);

}  // namespace tavcheck
