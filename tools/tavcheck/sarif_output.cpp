/*
 * Writes the run as a SARIF log, put together by hand with jsonString around the texts. rulesOf
 * collects the rules once, and each result then names its rule both by code and by its index in
 * that same list, so the list must not change between the two. File names go through uriOf. Files
 * that could not be read become notifications of the invocation, not results.
 */
#include "sarif_output.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "codes.h"
#include "finding.h"
#include "version.h"

namespace tavcheck {
namespace {

bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// "C:/" and the like: a Windows name from the root of a drive.
bool hasDrive(std::string_view name) {
  if (name.size() < 3 || name[1] != ':' || name[2] != '/') return false;
  // Setting bit 0x20 folds the case: 'C' (0x43) becomes 'c' (0x63). No character other than a
  // letter lands between 'a' and 'z' this way.
  const char letter = static_cast<char>(name[0] | 0x20);
  return letter >= 'a' && letter <= 'z';
}

struct Rule {
  std::string id;
  std::string description;
  Severity severity;
};

// Every code of the table, then any other code a finding has.
std::vector<Rule> rulesOf(const RunSummary& run) {
  std::vector<Rule> rules;
  for (const CodeInfo& info : allCodes()) {
    rules.push_back({std::string(info.code), std::string(info.description), info.severity});
  }
  for (const Finding& finding : run.findings) {
    // Codes of the table are listed already. Another code is added at its first finding only,
    // since a rule's id may stand once in the list.
    if (findCode(finding.code) != nullptr) continue;
    bool listed = false;
    for (const Rule& rule : rules) listed = listed || rule.id == finding.code;
    if (!listed) rules.push_back({finding.code, "a stop of tavrix", Severity::error});
  }
  return rules;
}

// The position that "ruleIndex" needs. rulesOf makes a rule for a finding's code that the table
// lacks, so the 0 at the end is only a fallback.
std::size_t indexOf(const std::vector<Rule>& rules, const std::string& code) {
  for (std::size_t i = 0; i < rules.size(); ++i) {
    if (rules[i].id == code) return i;
  }
  return 0;
}

}  // namespace

std::string uriOf(std::string_view path) {
  constexpr bool windows = std::filesystem::path::preferred_separator == '\\';
  return uriOf(path, windows ? PathForm::windows : PathForm::posix);
}

std::string uriOf(std::string_view path, PathForm form) {
  std::string name(path);
  // Only in the Windows form: in a POSIX name "\" is an ordinary character, and it comes out as
  // "%5C".
  if (form == PathForm::windows) std::replace(name.begin(), name.end(), '\\', '/');
  std::string_view rest = name;
  std::string uri;
  if (form == PathForm::windows && hasDrive(rest)) {
    uri = "file:///";
    uri += rest.substr(0, 2);  // the colon as it stands
    rest.remove_prefix(2);
  } else if (form == PathForm::windows && rest.starts_with("//")) {
    uri = "file:";  // the share's server is the URI's host
  } else if (rest.starts_with('/')) {
    uri = "file://";
  }
  for (const char c : rest) {
    const auto byte = static_cast<unsigned char>(c);
    if (unreserved(byte) || byte == '/') {
      uri += c;
    } else {
      // Exactly room for "%", two hexadecimal digits and the closing zero; the cast to an unsigned
      // byte keeps the number to two digits.
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", byte);
      uri += escape;
    }
  }
  return uri;
}

std::string sarifDocument(const RunSummary& run) {
  const std::vector<Rule> rules = rulesOf(run);
  std::string sarif =
      "{\n"
      "  \"$schema\": \"https://json.schemastore.org/sarif-2.1.0.json\",\n"
      "  \"version\": \"2.1.0\",\n"
      "  \"runs\": [\n"
      "    {\n"
      "      \"tool\": {\n"
      "        \"driver\": {\n"
      "          \"name\": \"tavcheck\",\n"
      "          \"version\": " +
      jsonString(tavrix::kVersion) +
      ",\n"
      "          \"rules\": [";
  for (std::size_t i = 0; i < rules.size(); ++i) {
    const Rule& rule = rules[i];
    sarif += i == 0 ? "\n" : ",\n";
    sarif += "            {\"id\": " + jsonString(rule.id) +
             ", \"shortDescription\": {\"text\": " + jsonString(rule.description) +
             "}, \"defaultConfiguration\": {\"level\": " + jsonString(severityName(rule.severity)) +
             "}}";
  }
  sarif +=
      "\n          ]\n"
      "        }\n"
      "      },\n"
      "      \"columnKind\": \"utf16CodeUnits\",\n"
      "      \"invocations\": [\n"
      "        {\"executionSuccessful\": ";
  // Only an unreadable file makes the invocation unsuccessful; findings, even errors, do not. The
  // exit code is given beside it as the run has it.
  sarif += run.unreadable.empty() ? "true" : "false";
  sarif += ", \"exitCode\": " + std::to_string(run.status) + ", \"toolExecutionNotifications\": [";
  for (std::size_t i = 0; i < run.unreadable.size(); ++i) {
    sarif += i == 0 ? "\n" : ",\n";
    sarif += "          {\"level\": \"error\", \"message\": {\"text\": " +
             jsonString("cannot read " + run.unreadable[i]) +
             "}, \"locations\": [{\"physicalLocation\": {\"artifactLocation\": {\"uri\": " +
             jsonString(uriOf(run.unreadable[i])) + "}}}]}";
  }
  sarif += run.unreadable.empty() ? "]}\n" : "\n        ]}\n";
  sarif +=
      "      ],\n"
      "      \"results\": [";
  for (std::size_t i = 0; i < run.findings.size(); ++i) {
    const Finding& finding = run.findings[i];
    sarif += i == 0 ? "\n" : ",\n";
    // The index counts within the "rules" array written above, so both must come from the same
    // `rules` in the same order.
    sarif += "        {\"ruleId\": " + jsonString(finding.code) +
             ", \"ruleIndex\": " + std::to_string(indexOf(rules, finding.code)) +
             ", \"level\": " + jsonString(severityName(finding.severity)) +
             ", \"message\": {\"text\": " + jsonString(finding.message) +
             "}, \"locations\": [{\"physicalLocation\": {\"artifactLocation\": {\"uri\": " +
             jsonString(uriOf(finding.file)) +
             "}, \"region\": {\"startLine\": " + std::to_string(finding.line) +
             ", \"startColumn\": " + std::to_string(finding.column) + "}}}]}";
  }
  sarif += run.findings.empty() ? "]\n" : "\n      ]\n";
  sarif +=
      "    }\n"
      "  ]\n"
      "}\n";
  return sarif;
}

}  // namespace tavcheck
