// Where the units of a compiled text stand in its source. The reader drops comments, trims the
// text and makes each run of white space one blank, so the place of a unit is found by reading the
// text again from its first character. Findings use it to point at the character or the "~" token
// they are about; it is read only for them.
#pragma once

#include <cstddef>

#include "source_places.h"

namespace tavcheck {

// The byte of unit `unit` (from 0) of the text whose first character is at `textByte`; `textByte`
// itself when the text has no such unit.
std::size_t byteOfTextUnit(const SourcePlaces& places, std::size_t textByte, std::size_t unit);

}  // namespace tavcheck
