// A translation against the source it is translated from: keys missing or only in the
// translation, "~" tokens lost or changed, texts grown too long, missions that differ; and the
// statistics line of a source.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "finding.h"
#include "source_check.h"

namespace tavcheck {

inline constexpr double kDefaultMaxGrowth = 1.6;

// Appends the findings to `translation.findings`.
void compareWithReference(CheckedSource& translation, const CheckedSource& reference,
                          double maxGrowth);

struct Statistics {
  std::size_t keys = 0;        // compiled entries
  std::size_t missions = 0;    // names in the list of mission text keys
  std::size_t characters = 0;  // units of all compiled texts
  std::size_t longest = 0;     // units of the longest text
  std::string longestKey;
  // Against a reference: how many of its compiled keys the source compiles too.
  std::optional<std::size_t> translated;
  std::size_t referenceKeys = 0;
};

Statistics statisticsOf(const CheckedSource& source, const CheckedSource* reference);

// "FILE: 12 keys, 2 missions, 345 characters, longest text 40 (KEY)[, 11 of 12 reference keys
// translated (91.7%)]"
std::string formatStatistics(const std::string& file, const Statistics& statistics);

// The "~" tokens of a text, each with its tildes, in text order: views of `text`, each beginning
// at its token's first unit.
std::vector<std::u16string_view> tokensOf(std::u16string_view text);

}  // namespace tavcheck
