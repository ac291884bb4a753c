// The command line of tavcheck: tavrix's options for the form and the character maps, and the
// checker's own.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "comparison.h"
#include "source_check.h"

namespace tavcheck {

inline constexpr int kExitClean = 0;
inline constexpr int kExitFindings = 1;
inline constexpr int kExitUsage = 2;  // a wrong command line or a file that can't be read

struct Settings {
  CheckOptions check;
  std::optional<std::string> reference;
  double maxGrowth = kDefaultMaxGrowth;
  bool warningsAreErrors = false;  // "--werror"
  bool json = false;
  bool help = false;
  std::vector<std::string> sources;
};

struct UsageError {
  std::string message;
};

std::variant<Settings, UsageError> parseCommandLine(std::span<const std::string> words);

// The text that "--help" prints, and the one line of it that follows a usage error.
std::string usageText();
std::string usageLine();

}  // namespace tavcheck
