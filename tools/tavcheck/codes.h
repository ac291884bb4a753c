// Every code a finding carries, with its severity and a line that says what it means. The errors
// on which tavrix would stop keep their severity whatever the command line asks; the others may be
// raised, lowered or left out (--error=CODE, --warning=CODE, --ignore=CODE).
#pragma once

#include <span>
#include <string_view>

#include "finding.h"

namespace tavcheck {

struct CodeInfo {
  std::string_view code;
  Severity severity;  // unless the command line says otherwise
  bool tavrixStops;   // an error where tavrix would stop: always an error
  std::string_view description;
};

// In the order of the README's tables: tavrix's stops, then the warnings of a source, then those
// of a comparison, then the notes.
std::span<const CodeInfo> allCodes();

// None for a code that no finding carries.
const CodeInfo* findCode(std::string_view code);

// The severity a finding of `code` has unless told otherwise; an error for a code that is not in
// the table (a stop of tavrix that a source cannot bring about).
Severity defaultSeverity(std::string_view code);

}  // namespace tavcheck
