/*
 * Parses JSON by recursive descent over one view of the text, with pos_ as the only state that
 * moves. readValue picks a reader by the next byte, and objects and arrays call it again for their
 * contents; each reader starts on the first byte of its item and leaves pos_ just after the last.
 * White space around a value is skipped by whoever calls readValue. The first error throws
 * JsonSyntaxError, so no partial value comes back.
 */
#include "json_reader.h"

#include <charconv>
#include <cstdio>
#include <string_view>
#include <unordered_set>

#include "utf8.h"

namespace preview {

namespace {

std::string locate(int line, int column, const std::string& what) {
  char prefix[64];
  std::snprintf(prefix, sizeof prefix, "line %d, column %d: ", line, column);
  return prefix + what;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  JsonValue readDocument() {
    skipSpace();
    JsonValue value = readValue(0);
    skipSpace();
    if (pos_ < text_.size()) fail("unexpected text after the end of the document");
    return value;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const { failAt(pos_, what); }

  [[noreturn]] void failAt(size_t at, const std::string& what) const {
    int line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < at && i < text_.size(); ++i) {
      if (text_[i] == '\n') {
        ++line;
        lineStart = i + 1;
      }
    }
    throw JsonSyntaxError(line, static_cast<int>(at - lineStart) + 1, what);
  }

  bool atEnd() const { return pos_ >= text_.size(); }
  // The '\0' at the end matches no character the callers look for, so they can test the next byte
  // without asking atEnd first.
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }

  void skipSpace() {
    while (!atEnd()) {
      char c = text_[pos_];
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
      ++pos_;
    }
  }

  void expect(char c, const char* what) {
    if (peek() != c) fail(std::string("expected ") + what);
    ++pos_;
  }

  JsonValue readValue(int depth) {
    if (atEnd()) fail("unexpected end of the document");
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
      default:
        if (peek() == '-' || (peek() >= '0' && peek() <= '9')) return readNumber();
        fail("expected a value");
    }
  }

  void checkDepth(int depth) const {
    // Bounds the recursion, and so the stack: 200 nested containers pass, the 201st fails.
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
      // Remembered because readString moves past the key, and a repeated one is reported where it
      // starts.
      size_t keyAt = pos_;
      if (peek() != '"') fail("expected a key in double quotes");
      std::string key = readString().asString();
      if (!seen.insert(key).second) failAt(keyAt, "the key \"" + key + "\" appears twice");
      skipSpace();
      expect(':', "':' after the key");
      skipSpace();
      JsonValue value = readValue(depth);
      members.emplace_back(std::move(key), std::move(value));
      skipSpace();
      if (peek() == ',') {
        ++pos_;
        // Back at the top a key must follow, so a comma before '}' is an error.
        continue;
      }
      expect('}', "',' or '}'");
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
      // After the comma in "[1,]" this meets ']' and fails, since no value starts with it.
      items.push_back(readValue(depth));
      skipSpace();
      if (peek() == ',') {
        ++pos_;
        continue;
      }
      expect(']', "',' or ']'");
      return items;
    }
  }

  void readWord(std::string_view word) {
    // Nothing is asked of the byte after the word; in "truex" the caller trips over the x.
    if (text_.substr(pos_, word.size()) != word) fail("expected a value");
    pos_ += word.size();
  }

  // Walks the number by JSON's grammar first, because from_chars alone would also take forms such
  // as "01". Here the 0 ends the number and the caller fails on the 1.
  JsonValue readNumber() {
    size_t start = pos_;
    bool integral = true;
    if (peek() == '-') ++pos_;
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
      // 9223372036854775807 is the largest to pass; one more is an error rather than a silent
      // change to a double.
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
    ++pos_;
    std::string out;
    for (;;) {
      if (atEnd()) fail("the text has no closing '\"'");
      // Unsigned, because a byte from 0x80 up may be negative as a char and would then pass for a
      // control character.
      unsigned char c = static_cast<unsigned char>(text_[pos_]);
      if (c == '"') {
        ++pos_;
        return out;
      }
      if (c < 0x20) fail("a control character inside a text (write it as an escape)");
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
        // Steps back onto the letter, so that the error points at it.
        --pos_;
        fail("unknown escape in a text");
    }
    // pos_ is just past the 'u' here, so this is the backslash.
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
      // The digits "00e9" run through 0, 0, 14 and 14 * 16 + 9 = 233.
      code = code * 16 + digit;
      ++pos_;
    }
    return code;
  }

  // Surrogates don't reach this point: readEscape joins pairs and refuses lone halves. 0xE9 takes
  // the two-byte form: 0xC0 | 3 and 0x80 | 0x29 make C3 A9.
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
    if (length == 0) fail("the text is not valid UTF-8");
    out.append(text_.substr(pos_, length));
    pos_ += length;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

JsonSyntaxError::JsonSyntaxError(int line, int column, const std::string& what)
    : std::runtime_error(locate(line, column, what)), line_(line), column_(column) {}

// The reader only views the text, but the result holds its own copies, so the text need only last
// for this call.
JsonValue readJson(std::string_view text) { return Reader(text).readDocument(); }

}  // namespace preview
