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

// A syntax error, with the line and column (both from 1, the column in bytes) where it was found.
class JsonSyntaxError : public std::runtime_error {
 public:
  JsonSyntaxError(int line, int column, const std::string& what);
  int line() const { return line_; }
  int column() const { return column_; }

 private:
  int line_;
  int column_;
};

// Integers without a fraction or exponent that fit in 64 bits become integers, every other number
// a double. Duplicate keys in an object are an error. Throws JsonSyntaxError.
JsonValue readJson(std::string_view text);

}  // namespace preview

#endif  // PREVIEW_JSON_READER_H
