/*
 * Notes where each line of a source starts, once, so that every later lookup of a byte is a single
 * binary search.
 */
#include "source_places.h"

#include <algorithm>

namespace tavcheck {

SourcePlaces::SourcePlaces(std::span<const std::uint8_t> source, bool wide)
    : wide_(wide), size_(source.size()) {
  const std::size_t step = wide ? 2 : 1;
  const std::size_t first = wide ? std::min<std::size_t>(2, source.size()) : 0;
  lineStarts_.push_back(first);
  for (std::size_t i = first; i + step <= source.size(); i += step) {
    const bool lineFeed = source[i] == '\n' && (!wide || source[i + 1] == 0);
    if (lineFeed) lineStarts_.push_back(i + step);
  }
}

LineColumn SourcePlaces::at(std::size_t byte) const {
  byte = std::min(byte, size_);
  const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), byte);
  // In the 8-bit source "ab\ncd" the lines start at bytes 0 and 3, so byte 4 becomes 2:2; a byte
  // of the two-byte mark lies before every start and becomes 1:1.
  const std::size_t line = after == lineStarts_.begin() ? 0 : (after - lineStarts_.begin()) - 1;
  const std::size_t start = lineStarts_[line];
  const std::size_t characters = byte < start ? 0 : (byte - start) / (wide_ ? 2 : 1);
  return {line + 1, characters + 1};
}

}  // namespace tavcheck
