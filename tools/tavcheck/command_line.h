// The command line of tavcheck: tavrix's options for the form and the character maps, and the
// checker's own.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "comparison.h"
#include "severity_rules.h"
#include "source_check.h"

namespace tavcheck {

inline constexpr int kExitClean = 0;
inline constexpr int kExitFindings = 1;
inline constexpr int kExitUsage = 2;  // a wrong command line or a file that can't be read

enum class OutputFormat { text, json, sarif };

struct Settings {
  CheckOptions check;
  std::optional<std::string> reference;
  double maxGrowth = kDefaultMaxGrowth;
  bool warningsAreErrors = false;  // "--werror"
  SeverityRules severities;        // "--error=CODE", "--warning=CODE", "--ignore=CODE"
  OutputFormat format = OutputFormat::text;
  bool carets = true;  // the source line and a caret under each finding, in the text form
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
