/*
 * Keeps the treatment that each code is given and applies it to findings later. Every set() must
 * come before the apply() that is to heed it.
 */
#include "severity_rules.h"

#include <algorithm>

#include "codes.h"

namespace tavcheck {

std::optional<std::string> SeverityRules::set(std::string_view codes, Treatment treatment) {
  // The codes go into a copy that replaces the rules only at the end, so a bad code in
  // "e04,nonsense" leaves the earlier rules as they were.
  std::map<std::string, Treatment, std::less<>> taken = treatments_;
  // "<=" lets an empty last piece be seen: in "e04," the second round starts at 4, the size, and
  // finds a missing code.
  for (std::size_t start = 0; start <= codes.size();) {
    const std::size_t comma = std::min(codes.find(',', start), codes.size());
    const std::string_view code = codes.substr(start, comma - start);
    start = comma + 1;
    const CodeInfo* info = findCode(code);
    if (info == nullptr) {
      return code.empty() ? std::string("a code is missing")
                          : "no finding has the code " + std::string(code);
    }
    if (info->tavrixStops && treatment != Treatment::error) {
      return std::string(code) + " is where tavrix stops: it is always an error";
    }
    taken[std::string(code)] = treatment;
  }
  treatments_ = std::move(taken);
  return std::nullopt;
}

void SeverityRules::apply(std::vector<Finding>& findings) const {
  if (treatments_.empty()) return;
  std::erase_if(findings, [&](Finding& finding) {
    const auto rule = treatments_.find(finding.code);
    if (rule == treatments_.end()) return false;
    switch (rule->second) {
      case Treatment::error:
        finding.severity = Severity::error;
        return false;
      case Treatment::warning:
        finding.severity = Severity::warning;
        return false;
      case Treatment::ignore:
        return true;
    }
    return false;
  });
}

}  // namespace tavcheck
