/*
 * Appends a value to one growing string, with write calling itself for the contents of arrays and
 * objects. Texts and keys both go through writeString, so keys are escaped by the same rules. The
 * value itself is only read.
 */
#include "json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "utf8.h"

namespace preview {

namespace {

void writeDouble(std::string& out, double d) {
  // NaN and the infinities come first: to_chars would write "nan" or "inf", and the test for '.'
  // or 'e' below would then add ".0".
  if (std::isnan(d)) {
    out += "NaN";
    return;
  }
  if (std::isinf(d)) {
    out += d < 0 ? "-Infinity" : "Infinity";
    return;
  }
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, d);
  std::string_view text(buffer, error == std::errc() ? end - buffer : 0);
  out += text;
  // to_chars writes 1.0 as "1", which would read back as an integer; 1e300 comes out as "1e+300"
  // and stays.
  if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void writeString(std::string& out, std::string_view text) {
  out += '"';
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      size_t length = utf8SequenceLength(text.substr(i));
      if (length == 0) {
        out += "\xEF\xBF\xBD";
        // Only one byte is passed over, so a good sequence right after a bad byte is still kept.
        ++i;
      } else {
        out.append(text.substr(i, length));
        i += length;
      }
      continue;
    }
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", c);
          out += escape;
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  out += '"';
}

void write(std::string& out, const JsonValue& value) {
  if (value.isNull()) {
    out += "null";
  } else if (value.isBool()) {
    out += value.asBool() ? "true" : "false";
  } else if (value.isInteger()) {
    out += std::to_string(value.asInteger());
  } else if (value.isDouble()) {
    writeDouble(out, value.asNumber());
  } else if (value.isString()) {
    writeString(out, value.asString());
  } else if (value.isArray()) {
    out += '[';
    // Empty before the first item, so "[]" and "[1, 2]" need no special case.
    const char* separator = "";
    for (const JsonValue& item : value.asArray()) {
      out += separator;
      write(out, item);
      separator = ", ";
    }
    out += ']';
  } else {
    out += '{';
    const char* separator = "";
    for (const auto& [key, item] : value.asObject()) {
      out += separator;
      writeString(out, key);
      out += ": ";
      write(out, item);
      separator = ", ";
    }
    out += '}';
  }
}

}  // namespace

std::string writeJson(const JsonValue& value) {
  std::string out;
  write(out, value);
  return out;
}

}  // namespace preview
