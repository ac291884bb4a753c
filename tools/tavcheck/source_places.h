// Lines and columns of a source: a source is read as 8-bit characters or as 16-bit units, and a
// place is given as the byte where its character starts. The places keep the source's bytes, so
// that a finding can show the line it points at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tavcheck {

struct LineColumn {
  std::size_t line = 1;
  std::size_t column = 1;
};

class SourcePlaces {
 public:
  // `wide`: 16-bit little-endian units behind a two-byte mark, which takes no column.
  SourcePlaces(std::vector<std::uint8_t> source, bool wide);

  // Lines end at a line feed; columns count characters (units of a 16-bit source) from 1.
  LineColumn at(std::size_t byte) const;

  bool wide() const { return wide_; }
  std::span<const std::uint8_t> bytes() const { return bytes_; }
  std::size_t lineCount() const { return lineStarts_.size(); }
  // The bytes of line `line` (from 1), without its line feed and a carriage return before it;
  // empty for a line the source does not have.
  std::span<const std::uint8_t> lineBytes(std::size_t line) const;

 private:
  bool wide_;
  std::vector<std::uint8_t> bytes_;
  std::vector<std::size_t> lineStarts_;  // the byte of each line's first character
};

}  // namespace tavcheck
