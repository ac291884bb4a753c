/*
 * Keeps the fixed table of finding codes and answers every question about a code from it. A lookup
 * walks the table and hands back a pointer to the row itself, and the default severity is read
 * through that same lookup, so a row is the one place where a code's severity and description are
 * set. The table is constant and lives as long as the program, so the spans and pointers given out
 * stay valid and need no owner.
 */
#include "codes.h"

#include <algorithm>
#include <array>

namespace tavcheck {
namespace {

constexpr Severity kError = Severity::error;
constexpr Severity kWarning = Severity::warning;
constexpr Severity kNote = Severity::note;

// The third field, not the severity, marks a stop of tavrix: "tokens" is an error too, but carries
// false because tavrix compiles such a text. The array takes its type and length from its
// elements, so each row has to spell out CodeInfo, and a new row needs no count changed. The order
// of the rows is the order in which allCodes() lists them.
constexpr std::array kCodes = {
    // Where tavrix would stop.
    CodeInfo{"e04", kError, true, "the file is empty"},
    CodeInfo{"e10", kError, true, "with 2-byte units (-bytes 2), no text in the main block"},
    CodeInfo{"e42", kError, true, "a key without \"]\" at the end of the file"},
    CodeInfo{"e61", kError, true, "a key longer than 15 characters"},
    CodeInfo{"e62", kError, true, "too many keys in a block"},
    CodeInfo{"e63", kError, true, "too much text in a block"},
    CodeInfo{"e64", kError, true, "\"[\" directly behind text"},
    CodeInfo{"e65", kError, true, "two keys of one name (with 16-byte names)"},
    CodeInfo{"e66", kError, true, "a comment without \"}\" at the end of the file"},
    CodeInfo{"e68", kError, true, "\"}\" outside a comment"},
    CodeInfo{"e69", kError, true, "\"{\" inside a comment"},
    CodeInfo{"e71", kError, true, "a mission name longer than 7 characters"},
    CodeInfo{"e72", kError, true, "a key of a mission that is not in the list"},
    CodeInfo{"e73", kError, true, "a metrics file that cannot be opened"},
    CodeInfo{"e74", kError, true, "a metrics file that does not begin with METRICS1"},
    CodeInfo{"e75", kError, true, "a metrics file whose third word is not 5"},
    CodeInfo{"e76", kError, true, "a metrics record that holds something else than a number"},
    CodeInfo{"e78", kError, true, "a \"~\" without its partner"},
    CodeInfo{"e79", kError, true, "a key character above 0xFF in a UTF-16LE source"},
    CodeInfo{"e88", kError, true, "a text of 2048 or more characters"},
    CodeInfo{"e89", kError, true, "a key used twice, or two keys of one hash"},
    CodeInfo{"e90", kError, true, "\"]\" inside a text"},
    CodeInfo{"e91", kError, true, "white space inside a key"},
    CodeInfo{"stop", kError, true, "another stop of tavrix"},
    CodeInfo{"unknown-character", kError, true,
             "a byte without a character in the Latin or Cyrillic map"},
    CodeInfo{"list-end", kError, true, "the list of mission text keys has no end"},
    CodeInfo{"list-twice", kError, true, "a mission listed twice"},
    CodeInfo{"list-full", kError, true, "more than 549 missions in the list"},
    CodeInfo{"list-name-long", kError, true, "a name of 8 or more characters in the list"},
    CodeInfo{"list-second", kError, true, "a second list of mission text keys"},
    CodeInfo{"mission-empty", kError, true, "a listed mission without keys"},
    CodeInfo{"metrics-word", kError, true, "a word of the metrics file that is too long"},
    CodeInfo{"metrics-full", kError, true, "a metrics file with too many records"},
    // What compiles but is wrong.
    CodeInfo{"last-entry", kWarning, false, "the text of the last entry, which is never compiled"},
    CodeInfo{"empty-text", kWarning, false, "a key without text, which is left out"},
    CodeInfo{"dropped-duplicate", kWarning, false,
             "a key used twice where tavrix leaves one out without a word"},
    CodeInfo{"unlisted-mission", kWarning, false,
             "a key of a mission not in the list, left out without a word"},
    CodeInfo{"font", kWarning, false, "a character that the metrics file lacks"},
    CodeInfo{"units", kWarning, false, "a font code above 255 with 1-byte text units"},
    CodeInfo{"form", kWarning, false, "the form of the source and the -j option disagree"},
    CodeInfo{"odd-length", kWarning, false, "a UTF-16LE source whose last byte is no whole unit"},
    // Against the reference.
    CodeInfo{"tokens", kError, false, "the \"~\" tokens of a text differ from the reference's"},
    CodeInfo{"extra-key", kWarning, false, "a key only in the translation"},
    CodeInfo{"growth", kWarning, false, "a text much longer than the reference's"},
    CodeInfo{"mission-differs", kWarning, false,
             "a key in another mission or block than in the reference"},
    CodeInfo{"missions-differ", kWarning, false, "a mission in one list and not in the other"},
    CodeInfo{"missing-key", kNote, false, "a key of the reference not translated yet"},
    CodeInfo{"max-errors", kNote, false, "the check of a source stopped at --max-errors"},
};

}  // namespace

// The span views the table itself without a copy, so its order is the table's.
std::span<const CodeInfo> allCodes() { return kCodes; }

// The match is exact, case included: "E04" finds nothing although "e04" has a row. The search is
// linear and stops at the first match, so a second row with the same code would never be reached.
const CodeInfo* findCode(std::string_view code) {
  const auto found = std::find_if(kCodes.begin(), kCodes.end(),
                                  [&](const CodeInfo& info) { return info.code == code; });
  // The end iterator must not be dereferenced, so it is turned into a null pointer first; callers
  // have to test for null.
  return found == kCodes.end() ? nullptr : &*found;
}

// For example "growth" gives a warning and "missing-key" a note, while a code without a row, such
// as "e99", falls back to error, so an unknown stop is not played down.
Severity defaultSeverity(std::string_view code) {
  const CodeInfo* info = findCode(code);
  return info ? info->severity : Severity::error;
}

}  // namespace tavcheck
