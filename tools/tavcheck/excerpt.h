// The line of a source that a finding points at, shown as compilers show it: the line behind its
// number, and a caret under the column.
//
//      17 | [BAD]      x]
//         |             ^
//
// The line is written in UTF-8: an 8-bit source's bytes read in its code page, a 16-bit source's
// units as the characters they encode. The caret stands under the character whatever the widths
// before it: a tab is copied into the caret's line, and a wide (East Asian) character takes two
// cells. A long line is shown around the column only, cut with "...".
#pragma once

#include <string>

#include "source_places.h"

namespace tavcheck {

enum class CodePage { windows1252, windows1251 };

// The two lines, each ended with a line feed; empty when the source has no such line.
std::string excerptOf(const SourcePlaces& places, LineColumn at, CodePage page);

// The cells a terminal gives the character: 2 for wide and full-width characters, else 1.
int displayWidth(char32_t c);

}  // namespace tavcheck
