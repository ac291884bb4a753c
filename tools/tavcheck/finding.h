// One problem that the checker found, where it is, and how it is written for people and for
// editors: "FILE:LINE:COLUMN: error: MESSAGE [CODE]", or one object of the JSON document.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavcheck {

enum class Severity { error, warning, note };

// The word for a severity, as every output writes it ("error", "warning", "note"; SARIF's levels).
std::string_view severityName(Severity severity);

struct Finding {
  std::string file;
  std::size_t line = 1;    // from 1
  std::size_t column = 1;  // from 1, in characters of the source's form
  Severity severity = Severity::error;
  std::string message;
  // "e64" for a problem that tavrix names by its number, a short name for every other one.
  std::string code;
  // The source line with a caret under the column, two lines each ended with a line feed, when
  // it is worked out before the source's places are gone (otherwise it is shown from them).
  std::string excerpt;
};

// "FILE:LINE:COLUMN: SEVERITY: MESSAGE [CODE]" without a line end.
std::string formatFinding(const Finding& finding);

// Orders the findings of one file by line and column, keeping the order of equal places.
void sortByPlace(std::vector<Finding>& findings);

// The code of a problem that tavrix reports by number: "e04", "e64".
std::string numberedCode(int number);

// A key or name for a message: bytes outside printable ASCII become "\xNN".
std::string shown(std::string_view bytes);

}  // namespace tavcheck
