/*
 * Replays the reader's rules over the raw bytes with a count of the units they would give, and
 * stops at the first byte that completes the wanted one.
 */
#include "text_places.h"

#include <cstdint>
#include <span>

#include "body_encoding.h"

namespace tavcheck {

using tavrix::reading::foldedUnit;
using tavrix::reading::isWhiteSpace;

std::size_t byteOfTextUnit(const SourcePlaces& places, std::size_t textByte, std::size_t unit) {
  const std::span<const std::uint8_t> bytes = places.bytes();
  const std::size_t step = places.wide() ? 2 : 1;
  std::size_t units = 0;
  bool blank = false;
  bool inComment = false;
  for (std::size_t at = textByte; at + step <= bytes.size(); at += step) {
    const char16_t c = places.wide()
                           ? foldedUnit(static_cast<char16_t>(bytes[at] | (bytes[at + 1] << 8)))
                           : bytes[at];
    if (inComment) {
      inComment = c != u'}';
    } else if (c == u'{') {
      inComment = true;
    } else if (isWhiteSpace(c)) {
      blank = true;
    } else if (c == u'[') {
      break;
    } else {
      // In "ab {c}  d" unit 2 is the blank and unit 3 is d; both give the byte of d, the blank
      // through the count raised first.
      if (blank && ++units > unit) return at;  // the blank stands before this character
      blank = false;
      if (units++ == unit) return at;
    }
  }
  return textByte;
}

}  // namespace tavcheck
