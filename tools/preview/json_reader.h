// Reads JSON text into a JsonValue, checking every byte: the text must be valid UTF-8, nest at
// most kMaxJsonDepth deep, and hold one value and nothing after it but white space.
#ifndef PREVIEW_JSON_READER_H
#define PREVIEW_JSON_READER_H

#include <stdexcept>
#include <string>
#include <string_view>

#include "json_value.h"

namespace preview {

inline constexpr int kMaxJsonDepth = 200;

// A place in a text as an editor shows it: the line and the column, both from 1, the column
// counted in characters.
struct TextPosition {
  int line = 1;
  int column = 1;
  friend bool operator==(const TextPosition&, const TextPosition&) = default;
};

// The position of the byte `offset` of `text` (the end of the text for an offset past it).
TextPosition positionIn(std::string_view text, size_t offset);

// A syntax error, in plain words, and the byte of the text where it lies.
class JsonSyntaxError : public std::runtime_error {
 public:
  JsonSyntaxError(size_t offset, const std::string& what)
      : std::runtime_error(what), offset_(offset) {}
  size_t offset() const { return offset_; }

 private:
  size_t offset_;
};

// Integers without a fraction or exponent that fit in 64 bits become integers, every other number
// a double. Duplicate keys in an object are an error. Each value keeps its place in the text.
// Throws JsonSyntaxError.
JsonValue readJson(std::string_view text);

}  // namespace preview

#endif  // PREVIEW_JSON_READER_H
