/*
 * Writes a finding as one line of text, and holds the small helpers for severity words, codes,
 * order and printable names.
 */
#include "finding.h"

#include <algorithm>
#include <cstdio>

namespace tavcheck {

std::string_view severityName(Severity severity) {
  switch (severity) {
    case Severity::error:
      return "error";
    case Severity::warning:
      return "warning";
    case Severity::note:
      return "note";
  }
  return "error";
}

std::string formatFinding(const Finding& finding) {
  std::string line = finding.file + ":" + std::to_string(finding.line) + ":" +
                     std::to_string(finding.column) + ": ";
  line += severityName(finding.severity);
  line += ": " + finding.message;
  if (!finding.code.empty()) line += " [" + finding.code + "]";
  return line;
}

void sortByPlace(std::vector<Finding>& findings) {
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    if (a.line != b.line) return a.line < b.line;
    return a.column < b.column;
  });
}

std::string numberedCode(int number) {
  // At least two digits: 4 gives "e04" and 64 gives "e64". Even the longest int with its sign fits
  // into the 16 characters.
  char code[16];
  std::snprintf(code, sizeof code, "e%02d", number);
  return code;
}

std::string shown(std::string_view bytes) {
  std::string text;
  // Taken as unsigned, so that the byte 0xE9 becomes "\xE9" and not a sign-extended number. A
  // backslash is printable and is copied as it stands.
  for (const unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F) {
      text.push_back(static_cast<char>(c));
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", c);
      text += escape;
    }
  }
  return text;
}

}  // namespace tavcheck
