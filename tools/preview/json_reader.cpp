/*
 * Parses JSON by recursive descent: readValue looks at the next character and hands over to the
 * method for that kind of value, and arrays and objects call it again for their contents. The
 * methods share one position in the text, which each leaves just past what it has read. The first
 * error throws a JsonSyntaxError with a byte offset and ends the reading; positionIn turns such an
 * offset into a line and column.
 */
#include "json_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <unordered_set>

#include "utf8.h"

namespace preview {

namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // The outermost value has depth 0, and each array or object adds one for itself.
  JsonValue readDocument() {
    skipSpace();
    JsonValue value = readValue(0);
    skipSpace();
    if (pos_ < text_.size()) fail("more text after the end of the document's value");
    return value;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const { failAt(pos_, what); }

  [[noreturn]] void failAt(size_t at, const std::string& what) const {
    throw JsonSyntaxError(at, what);
  }

  bool atEnd() const { return pos_ >= text_.size(); }
  // The '\0' at the end matches no character that the grammar looks for, so callers can compare
  // without testing for the end first.
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }

  void skipSpace() {
    while (!atEnd()) {
      char c = text_[pos_];
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
      ++pos_;
    }
  }

  void expect(char c, const char* what) {
    // The end is tested first so that a cut-off document gets its own message instead of a missing
    // comma's.
    if (atEnd()) fail("the document ends before its value does (is a ']' or '}' missing?)");
    if (peek() != c) fail(std::string("expected ") + what);
    ++pos_;
  }

  JsonValue readValue(int depth) {
    const size_t start = pos_;
    JsonValue value = readBareValue(depth);
    // The key's place starts out equal to the value's; readObject overwrites it for members, so
    // elsewhere the two stay the same.
    value.place = {start, start};
    return value;
  }

  JsonValue readBareValue(int depth) {
    if (atEnd()) fail("the document ends before its value does (is a ']' or '}' missing?)");
    switch (peek()) {
      case '{':
        return readObject(depth + 1);
      case '[':
        return readArray(depth + 1);
      case '"':
        return readString();
      case 't':
        readWord("true");
        return true;
      case 'f':
        readWord("false");
        return false;
      case 'n':
        readWord("null");
        return nullptr;
      case ']':
      case '}':
        // In "[1, ]" the bracket follows a comma and gets the message about it; in {"a": } the
        // brace follows a colon and gets the plain one.
        fail(afterComma() ? "a comma with no value after it (remove the last comma)"
                          : "expected a value");
      case '\'':
        fail("a text in single quotes: JSON writes texts in double quotes");
      case '/':
        fail("a comment: JSON has none");
      default:
        if (peek() == '-' || (peek() >= '0' && peek() <= '9')) return readNumber();
        fail("expected a value: a text in double quotes, a number, true, false, null, [ or {");
    }
  }

  // Whether the last character before this one, white space aside, is a comma.
  bool afterComma() const {
    // `i` is one more than the index looked at, so the unsigned count can stop at 0 without
    // wrapping.
    for (size_t i = pos_; i > 0; --i) {
      const char c = text_[i - 1];
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return c == ',';
    }
    return false;
  }

  // Bounds the recursion, and with it the stack a document can use: 200 nested arrays are read,
  // the 201st fails at its opening bracket.
  void checkDepth(int depth) const {
    if (depth > kMaxJsonDepth) fail("arrays and objects nest too deep");
  }

  JsonValue readObject(int depth) {
    checkDepth(depth);
    ++pos_;
    JsonObject members;
    std::unordered_set<std::string> seen;
    skipSpace();
    if (peek() == '}') {
      ++pos_;
      return members;
    }
    for (;;) {
      skipSpace();
      size_t keyAt = pos_;
      // An empty object has already returned above, so a brace met here can only follow a comma.
      if (peek() == '}') fail("a comma with no member after it (remove the last comma)");
      if (peek() != '"') fail("expected a key in double quotes");
      std::string key = readString().asString();
      if (!seen.insert(key).second) failAt(keyAt, "the key \"" + key + "\" appears twice");
      skipSpace();
      expect(':', "':' after the key");
      skipSpace();
      JsonValue value = readValue(depth);
      // Must follow readValue, which sets both places.
      value.place.key = keyAt;
      members.emplace_back(std::move(key), std::move(value));
      skipSpace();
      if (peek() == ',') {
        ++pos_;
        continue;
      }
      expect('}', "',' or '}' after a member (is a comma missing?)");
      return members;
    }
  }

  JsonValue readArray(int depth) {
    checkDepth(depth);
    ++pos_;
    JsonArray items;
    skipSpace();
    if (peek() == ']') {
      ++pos_;
      return items;
    }
    for (;;) {
      skipSpace();
      // A bracket after a trailing comma needs no test here: readBareValue reports it.
      items.push_back(readValue(depth));
      skipSpace();
      if (peek() == ',') {
        ++pos_;
        continue;
      }
      expect(']', "',' or ']' after a value (is a comma missing?)");
      return items;
    }
  }

  void readWord(std::string_view word) {
    // substr shortens at the end of the text, so a cut-off "tru" simply compares unequal.
    if (text_.substr(pos_, word.size()) != word) fail("expected a value");
    pos_ += word.size();
  }

  JsonValue readNumber() {
    size_t start = pos_;
    bool integral = true;
    if (peek() == '-') ++pos_;
    // A leading zero stands alone: in "01" the number ends after the 0, and the caller then fails
    // on the 1.
    if (peek() == '0') {
      ++pos_;
    } else if (peek() >= '1' && peek() <= '9') {
      skipDigits();
    } else {
      fail("expected a digit");
    }
    if (peek() == '.') {
      integral = false;
      ++pos_;
      if (!isDigit(peek())) fail("expected a digit after '.'");
      skipDigits();
    }
    if (peek() == 'e' || peek() == 'E') {
      integral = false;
      ++pos_;
      if (peek() == '+' || peek() == '-') ++pos_;
      if (!isDigit(peek())) fail("expected a digit in the exponent");
      skipDigits();
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + pos_;
    if (integral) {
      int64_t i = 0;
      auto [end, error] = std::from_chars(first, last, i);
      // An integer too large, such as 9223372036854775808, is an error rather than a double, so
      // that no digits are lost silently.
      if (error == std::errc() && end == last) return i;
      failAt(start,
             "the integer does not fit in 64 bits (write it with a fraction or exponent "
             "to send a double)");
    }
    double d = 0;
    auto [end, error] = std::from_chars(first, last, d);
    if (error != std::errc() || end != last) failAt(start, "the number is out of range");
    return d;
  }

  static bool isDigit(char c) { return c >= '0' && c <= '9'; }
  void skipDigits() {
    while (isDigit(peek())) ++pos_;
  }

  JsonValue readString() {
    // Kept for the unterminated text's error, which points at the opening quote rather than at the
    // line's end.
    const size_t start = pos_;
    ++pos_;
    std::string out;
    for (;;) {
      // A text ends on its own line; one that runs on was not closed where it began.
      if (atEnd() || text_[pos_] == '\n' || text_[pos_] == '\r') {
        failAt(start,
               "unterminated string: the text that begins here has no closing '\"' on "
               "its line (write a line break inside a text as \\n)");
      }
      // Unsigned, because where char is signed a byte from 0x80 up would be negative and pass for
      // a control character below.
      unsigned char c = static_cast<unsigned char>(text_[pos_]);
      if (c == '"') {
        ++pos_;
        return out;
      }
      if (c == '\t') fail("a tab inside a text (write it as \\t)");
      if (c < 0x20) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", c);
        fail(std::string("a control character inside a text (write it as ") + escape + ")");
      }
      if (c == '\\') {
        readEscape(out);
      } else if (c < 0x80) {
        out += static_cast<char>(c);
        ++pos_;
      } else {
        copyUtf8Sequence(out);
      }
    }
  }

  void readEscape(std::string& out) {
    // Entered with pos_ on the backslash; this step and the next pass it and the letter after it.
    ++pos_;
    char c = peek();
    ++pos_;
    switch (c) {
      case '"':
      case '\\':
      case '/':
        out += c;
        return;
      case 'b':
        out += '\b';
        return;
      case 'f':
        out += '\f';
        return;
      case 'n':
        out += '\n';
        return;
      case 'r':
        out += '\r';
        return;
      case 't':
        out += '\t';
        return;
      case 'u':
        break;
      default:
        // Back to the backslash, so the error points there. This also undoes the step past the end
        // when the backslash is the text's last byte.
        pos_ -= 2;
        // A space, a control character or part of a multi-byte character would not show properly
        // in the message, so it is left out.
        if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 0x7f)
          fail("a backslash that escapes nothing (write a backslash as \\\\)");
        fail(std::string("an unknown escape \\") + c + " in a text (write a backslash as \\\\)");
    }
    size_t escapeAt = pos_ - 2;
    uint32_t code = readHex4();
    if (code >= 0xDC00 && code <= 0xDFFF) failAt(escapeAt, "a lone low surrogate escape");
    if (code >= 0xD800 && code <= 0xDBFF) {
      if (text_.substr(pos_, 2) != "\\u")
        failAt(escapeAt, "a high surrogate escape without its pair");
      pos_ += 2;
      uint32_t low = readHex4();
      if (low < 0xDC00 || low > 0xDFFF)
        failAt(escapeAt, "a high surrogate escape without its pair");
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(out, code);
  }

  uint32_t readHex4() {
    uint32_t code = 0;
    for (int i = 0; i < 4; ++i) {
      char c = peek();
      uint32_t digit;
      if (c >= '0' && c <= '9') {
        digit = c - '0';
      } else if (c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
      } else {
        fail("expected four hexadecimal digits after \\u");
      }
      // The first digit is the highest: 00e9 gives 0, 0, 14 and then 14 * 16 + 9 = 233.
      code = code * 16 + digit;
      ++pos_;
    }
    return code;
  }

  // The first byte's high bits tell the sequence's length, and each later byte carries six bits:
  // 0xE9 becomes C3 A9. Surrogates do not arrive here, as readEscape has joined or refused them.
  static void appendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  // Copies one multi-byte UTF-8 sequence.
  void copyUtf8Sequence(std::string& out) {
    const size_t length = utf8SequenceLength(text_.substr(pos_));
    // A length of 0 means no valid sequence starts here; pos_ has not moved, so the error points
    // at its first byte.
    if (length == 0) fail("the text is not valid UTF-8");
    out.append(text_.substr(pos_, length));
    pos_ += length;
  }

  // Only a view: the caller's text must outlive the Reader. The values read own copies of their
  // texts.
  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

TextPosition positionIn(std::string_view text, size_t offset) {
  TextPosition position;
  const size_t end = std::min(offset, text.size());
  for (size_t i = 0; i < end; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++position.line;
      position.column = 1;
    } else if ((c & 0xC0) != 0x80) {
      // Every byte but a continuation byte of UTF-8 starts a character.
      ++position.column;
    }
  }
  return position;
}

JsonValue readJson(std::string_view text) { return Reader(text).readDocument(); }

}  // namespace preview
