// The findings and statistics of a run as one JSON document, for editors and dashboards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "comparison.h"
#include "finding.h"

namespace tavcheck {

struct SourceSummary {
  std::string file;
  bool wide = false;
  Statistics statistics;
  std::size_t errors = 0;
  std::size_t warnings = 0;
};

struct RunSummary {
  std::vector<SourceSummary> sources;
  std::vector<Finding> findings;
  std::vector<std::string> unreadable;
  std::size_t errors = 0;
  std::size_t warnings = 0;
  int status = 0;
};

// A JSON string: quotes, backslashes and control characters escaped, and every byte that is not
// part of well-formed UTF-8 written as U+FFFD.
std::string jsonString(std::string_view text);

std::string jsonDocument(const RunSummary& run);

}  // namespace tavcheck
