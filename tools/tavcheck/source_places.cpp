/*
 * Turns byte offsets into line and column numbers and cuts out the bytes of a line. The
 * constructor scans once for line feeds and records where each line starts; both lookups rely on
 * that ascending list, which has one entry even for an empty source.
 */
#include "source_places.h"

#include <algorithm>
#include <utility>

namespace tavcheck {

SourcePlaces::SourcePlaces(std::vector<std::uint8_t> source, bool wide)
    : wide_(wide), bytes_(std::move(source)) {
  const std::size_t step = wide ? 2 : 1;
  const std::size_t first = wide ? std::min<std::size_t>(2, bytes_.size()) : 0;
  lineStarts_.push_back(first);
  for (std::size_t i = first; i + step <= bytes_.size(); i += step) {
    const bool lineFeed = bytes_[i] == '\n' && (!wide || bytes_[i + 1] == 0);
    if (lineFeed) lineStarts_.push_back(i + step);
  }
}

LineColumn SourcePlaces::at(std::size_t byte) const {
  byte = std::min(byte, bytes_.size());
  const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), byte);
  const std::size_t line = after == lineStarts_.begin() ? 0 : (after - lineStarts_.begin()) - 1;
  const std::size_t start = lineStarts_[line];
  const std::size_t characters = byte < start ? 0 : (byte - start) / (wide_ ? 2 : 1);
  return {line + 1, characters + 1};
}

std::span<const std::uint8_t> SourcePlaces::lineBytes(std::size_t line) const {
  if (line == 0 || line > lineStarts_.size()) return {};
  const std::size_t step = wide_ ? 2 : 1;
  const std::size_t start = lineStarts_[line - 1];
  // The next line's start lies behind this line's line feed; the last line ends with the source
  // (a 16-bit source's odd last byte left out).
  std::size_t end = line < lineStarts_.size() ? lineStarts_[line] - step
                                              : start + (bytes_.size() - start) / step * step;
  // The length test keeps an empty line from looking at bytes before its start.
  if (end >= start + step && bytes_[end - step] == '\r' && (!wide_ || bytes_[end - 1] == 0)) {
    end -= step;
  }
  return std::span(bytes_).subspan(start, end - start);
}

}  // namespace tavcheck
