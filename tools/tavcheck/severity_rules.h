// What the command line makes of the codes: "--error=CODE", "--warning=CODE" and "--ignore=CODE"
// give every finding of a code that severity, or leave it out; for one code the last word wins.
// Each takes a code or several, separated by commas.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "finding.h"

namespace tavcheck {

enum class Treatment { error, warning, ignore };

class SeverityRules {
 public:
  // None when the codes were taken; else why not: a code that no finding carries, or an error on
  // which tavrix stops, which is always an error.
  std::optional<std::string> set(std::string_view codes, Treatment treatment);

  // Gives each finding the severity its code is given, and leaves out the ignored ones.
  void apply(std::vector<Finding>& findings) const;

 private:
  std::map<std::string, Treatment, std::less<>> treatments_;
};

}  // namespace tavcheck
