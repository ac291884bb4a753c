// The severities the command line gives the codes, and the table of codes they are checked
// against.
#include "severity_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "check_fixture.h"
#include "codes.h"

namespace tavcheck {
namespace {

// Leaves the place at the defaults of Finding, which show as 1:1 in the summaries the tests
// expect.
Finding findingOf(std::string code, Severity severity) {
  Finding finding;
  finding.code = std::move(code);
  finding.severity = severity;
  return finding;
}

// missing-key goes up from note to error, tokens down from error to warning, and growth leaves the
// list. empty-text has no rule and keeps the severity it came with.
TEST(SeverityRulesTest, CodesAreRaisedLoweredOrLeftOutAndTheLastWordWins) {
  SeverityRules rules;
  EXPECT_EQ(rules.set("tokens", Treatment::warning), std::nullopt);
  EXPECT_EQ(rules.set("missing-key,extra-key", Treatment::error), std::nullopt);
  EXPECT_EQ(rules.set("growth", Treatment::ignore), std::nullopt);
  EXPECT_EQ(rules.set("extra-key", Treatment::warning), std::nullopt);  // the later one counts
  EXPECT_EQ(rules.set("e90", Treatment::error), std::nullopt);          // what it is already
  std::vector<Finding> findings = {
      findingOf("tokens", Severity::error),   findingOf("missing-key", Severity::note),
      findingOf("growth", Severity::warning), findingOf("extra-key", Severity::warning),
      findingOf("e90", Severity::error),      findingOf("empty-text", Severity::warning),
  };
  // Changes the vector in place: an ignored finding is taken out and the others keep their order.
  rules.apply(findings);
  EXPECT_EQ(summaries(findings),
            (std::vector<std::string>{"1:1 warning tokens", "1:1 error missing-key",
                                      "1:1 warning extra-key", "1:1 error e90",
                                      "1:1 warning empty-text"}));
}

// A refusal returns the message to show. The last row puts a good code before the refused one.
TEST(SeverityRulesTest, UnknownCodesAndLoweredStopsAreRefusedWhole) {
  struct Case {
    std::string codes;
    Treatment treatment;
    std::string fault;
  };
  const Case cases[] = {
      {"tokenz", Treatment::ignore, "no finding has the code tokenz"},
      {"tokens,", Treatment::ignore, "a code is missing"},
      {"", Treatment::warning, "a code is missing"},
      {"e90", Treatment::warning, "e90 is where tavrix stops: it is always an error"},
      {"growth,unknown-character", Treatment::ignore,
       "unknown-character is where tavrix stops: it is always an error"},
  };
  for (const Case& c : cases) {
    // Each case gets its own rules, so nothing set by one can show up in the next.
    SeverityRules rules;
    // An accepted word gives nullopt, which never equals a string, so it fails here as a wrong
    // message does.
    EXPECT_EQ(rules.set(c.codes, c.treatment), c.fault) << c.codes;
    // Nothing of a refused word is taken, not even its good codes.
    std::vector<Finding> findings = {findingOf("growth", Severity::warning)};
    // Had growth been taken from "growth,unknown-character", ignore would empty the list and the
    // size would be 0.
    rules.apply(findings);
    EXPECT_EQ(findings.size(), 1u) << c.codes;
  }
}

TEST(SeverityRulesTest, TheTableHoldsEachCodeOnceAndKeepsTavrixsStopsErrors) {
  std::set<std::string_view> seen;
  for (const CodeInfo& info : allCodes()) {
    // insert gives false for a code already in the set, so a repeated row fails under its own
    // code.
    EXPECT_TRUE(seen.insert(info.code).second) << info.code;
    if (info.tavrixStops) {
      EXPECT_EQ(info.severity, Severity::error) << info.code;
    }
    EXPECT_FALSE(info.description.empty()) << info.code;
  }
  EXPECT_EQ(defaultSeverity("tokens"), Severity::error);
  EXPECT_EQ(defaultSeverity("missing-key"), Severity::note);
  EXPECT_EQ(defaultSeverity("e83"), Severity::error);  // a stop that is not in the table
}

}  // namespace
}  // namespace tavcheck
