#include "source_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <string_view>

#include "text_run16.h"
#include "text_run8.h"

namespace tavrix {
namespace {

// Longest stretch of source that an error names as the key when its "]" has not been read.
constexpr std::size_t kOpenKeyShown = 80;
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

bool isWhiteSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

bool endsKey(char16_t c) { return isWhiteSpace(c) || c == u']' || c == u'}'; }

// ASCII characters that a text takes as they stand: all but white space, the structure
// characters, "~" and the zero byte.
constexpr std::array<bool, 128> makeOrdinaryAscii() {
  std::array<bool, 128> ordinary{};
  for (std::size_t c = 1; c < 128; ++c) ordinary[c] = true;
  for (const char c : {' ', '\t', '\n', '\r', '[', ']', '{', '}', '~'}) {
    ordinary[static_cast<std::size_t>(c)] = false;
  }
  return ordinary;
}
constexpr std::array<bool, 128> kOrdinaryAscii = makeOrdinaryAscii();

constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// The high bit of each byte of `word` that equals `value`; exact up to the first such byte.
constexpr std::uint64_t bytesEqual(std::uint64_t word, std::uint8_t value) {
  const std::uint64_t x = word ^ (kEveryByte * value);
  return (x - kEveryByte) & ~x & kHighBits;
}

// An 8-bit body: characters are bytes, units one byte each, and the key is the source text
// behind its "[", copied at its "]" since texts are written over the source behind them.
class Body8 {
 public:
  static constexpr std::size_t kUnitBytes = 1;

  Body8(std::span<const std::uint8_t> body, Translator& translator, TildeState& tilde)
      : body_(body), translator_(translator), tilde_(tilde), codes_(translator.fontCodes()) {}

  std::size_t size() const { return body_.size(); }
  char16_t character(std::size_t index) const { return body_[index]; }

  void beginKey(std::size_t start) {
    keyStart_ = start;
    keyEnded_ = false;
    haveKey_ = true;
  }
  // How many characters from `index` on belong to the key: up to white space, "]" or "}".
  std::size_t keyLength(std::size_t index) const {
    const std::uint8_t* const in = body_.data() + index;
    const std::size_t left = body_.size() - index;
    std::size_t n = 0;
    if constexpr (std::endian::native == std::endian::little) {
      // Eight at a time up to a byte that may end the key (every byte up to the blank may).
      while (n + 8 <= left) {
        std::uint64_t word;
        std::memcpy(&word, in + n, sizeof word);
        const std::uint64_t upToBlank = (word - kEveryByte * 0x21) & ~word & kHighBits;
        const std::uint64_t stop = upToBlank | bytesEqual(word & ~(kEveryByte * 0x20), ']');
        if (stop != 0) {
          n += static_cast<std::size_t>(std::countr_zero(stop)) / 8;
          break;
        }
        n += 8;
      }
    }
    while (n < left && !endsKey(in[n])) ++n;
    return n;
  }
  void endKey(std::size_t end) {
    key_.assign(reinterpret_cast<const char*>(body_.data()) + keyStart_, end - keyStart_);
    keyEnded_ = true;
    netuiKey_ = key_.starts_with("netui");
  }

  std::string_view key() const { return key_; }

  // The key up to its "]" once read, else the source behind the "[", never past the end. No
  // text is written while a key is read, so the source behind the "[" is still as it was.
  std::optional<std::string_view> lastKey() const {
    if (!haveKey_) return std::nullopt;
    if (keyEnded_) return key();
    return std::string_view(reinterpret_cast<const char*>(body_.data()) + keyStart_,
                            std::min(kOpenKeyShown, body_.size() - keyStart_));
  }

  char16_t textUnit(char16_t c) {
    const char16_t unit = translator_.translateByte(static_cast<std::uint8_t>(c), key(), netuiKey_);
    trackTilde(tilde_, c);
    return unit;
  }

  static void put(std::uint8_t* out, char16_t unit) { *out = static_cast<std::uint8_t>(unit); }
  static char16_t get(const std::uint8_t* in) { return *in; }

  // A character that a text takes as it stands: ASCII needs no translation.
  static bool ordinary(char16_t c) { return c < 0x80 && kOrdinaryAscii[c]; }

  // Copies the run of text from `index` on to `out` (which lies at or before it) and answers how
  // many units that made: see copyTextRun8. The options stay the same through a read.
  std::size_t copyOrdinary(std::size_t index, std::uint8_t* out) {
    return copyTextRun8(body_.data() + index, body_.size() - index, out,
                        netuiKey_ ? nullptr : codes_, tilde_);
  }

 private:
  std::span<const std::uint8_t> body_;
  Translator& translator_;
  TildeState& tilde_;
  const FontCodes* codes_;
  std::size_t keyStart_ = 0;
  std::string key_;
  bool keyEnded_ = false;
  bool netuiKey_ = false;
  bool haveKey_ = false;
};

// A 16-bit body: characters are little-endian units, full-width "!" to "}" folded to ASCII,
// units two bytes each, and the key is collected character by character.
class Body16 {
 public:
  static constexpr std::size_t kUnitBytes = 2;

  Body16(std::span<const std::uint8_t> body, Translator& translator, TildeState& tilde)
      : body_(body), translator_(translator), tilde_(tilde) {
    key_.reserve(32);
  }

  std::size_t size() const { return body_.size() / 2; }  // an odd last byte is no unit
  char16_t character(std::size_t index) const {
    const auto unit = static_cast<char16_t>(body_[2 * index] | (body_[2 * index + 1] << 8));
    if (unit >= 0xFF01 && unit <= 0xFF5D && unit != 0xFF0F) return unit - 0xFEE0;
    return unit;
  }

  void beginKey(std::size_t) {
    key_.clear();
    haveKey_ = true;
  }
  // Collects the key's characters from `index` on and answers how many there were: up to white
  // space, "]", "}" or a character above 0xFF, which no key may hold.
  std::size_t keyLength(std::size_t index) {
    const std::size_t end = size();
    std::size_t n = 0;
    for (; index + n < end; ++n) {
      const char16_t c = character(index + n);
      if (endsKey(c) || c > 0xFF) break;
      key_.push_back(static_cast<char>(c));
    }
    return n;
  }
  void endKey(std::size_t) {}

  std::string_view key() const { return key_; }

  // The key characters collected so far, or the last complete key.
  std::optional<std::string_view> lastKey() const {
    if (!haveKey_) return std::nullopt;
    return key();
  }

  char16_t textUnit(char16_t c) { return trackTilde(tilde_, c) ? translator_.lookupJapanese(c) : c; }

  static void put(std::uint8_t* out, char16_t unit) {
    out[0] = static_cast<std::uint8_t>(unit & 0xFF);
    out[1] = static_cast<std::uint8_t>(unit >> 8);
  }
  static char16_t get(const std::uint8_t* in) { return static_cast<char16_t>(in[0] | in[1] << 8); }

  // A character that a text takes without a test of its own: everything but white space, the
  // structure characters, "~" and the zero unit.
  static bool ordinary(char16_t c) { return c >= 0x80 || kOrdinaryAscii[c]; }

  // Stores the run of text from `index` on at `out` (which lies at or before it) and answers how
  // many units it made: see copyTextRun16.
  std::size_t copyOrdinary(std::size_t index, std::uint8_t* out) {
    return copyTextRun16(body_.data() + 2 * index, size() - index, out, translator_, tilde_);
  }

 private:
  std::span<const std::uint8_t> body_;
  Translator& translator_;
  TildeState& tilde_;
  std::string key_;
  bool haveKey_ = false;
};

enum class State { beforeFirstKey, inKey, afterKey, inText, afterSpace, inComment };

// Records the character being read when a stop unwinds through the reading loop.
class PlaceOnStop {
 public:
  PlaceOnStop(ReaderPlace& place, const std::size_t& character)
      : place_(place), character_(character) {}
  ~PlaceOnStop() {
    if (std::uncaught_exceptions() > unwinding_) place_.character = character_;
  }
  PlaceOnStop(const PlaceOnStop&) = delete;
  PlaceOnStop& operator=(const PlaceOnStop&) = delete;

 private:
  ReaderPlace& place_;
  const std::size_t& character_;
  int unwinding_ = std::uncaught_exceptions();
};

}  // namespace

bool trackTilde(TildeState& tilde, char16_t character) {
  if (character == u'~') {
    tilde.inside = !tilde.inside;
    tilde.count = 0;
    return false;
  }
  if (tilde.inside) {
    ++tilde.count;
    return false;
  }
  return true;
}

SourceReader::SourceReader(Diagnostics& diagnostics, Blocks& blocks, Translator& translator,
                           TildeState& tilde)
    : diagnostics_(diagnostics), blocks_(blocks), translator_(translator), tilde_(tilde) {}

TextBuffer& SourceReader::adoptCopy(std::span<const std::uint8_t> body, bool wide) {
  std::vector<std::uint8_t> copy;
  try {
    copy.assign(body.begin(), body.end());
  } catch (const std::bad_alloc&) {
    diagnostics_.raiseError(83);
  }
  return blocks_.adoptBuffer(std::move(copy), wide ? 2 : 1);
}

void SourceReader::readSource8(std::span<const std::uint8_t> body) {
  readOn(adoptCopy(body, false), 0, false);
}

void SourceReader::readSource16(std::span<const std::uint8_t> body) {
  readOn(adoptCopy(body, true), 0, true);
}

void SourceReader::readSource(std::vector<std::uint8_t> source, std::size_t bodyStart, bool wide) {
  readOn(blocks_.adoptBuffer(std::move(source), wide ? 2 : 1), bodyStart, wide);
}

void SourceReader::readOn(TextBuffer& buffer, std::size_t start, bool wide) {
  start = std::min(start, buffer.bytes.size());
  const std::span<const std::uint8_t> body = std::span(buffer.bytes).subspan(start);
  // An entry of a real source takes a dozen characters or more.
  constexpr std::size_t kEntryCharacters = 16;
  blocks_.expectKeys(body.size() / (wide ? 2 : 1) / kEntryCharacters);
  if (wide) {
    Body16 encoding(body, translator_, tilde_);
    readBody(encoding, buffer, start);
  } else {
    Body8 encoding(body, translator_, tilde_);
    readBody(encoding, buffer, start);
  }
}

template <typename Encoding>
void SourceReader::readBody(Encoding& encoding, TextBuffer& buffer, std::size_t start) {
  // The text of an entry is written over the source from where the entry before it ended: each
  // unit stands for at least one character read, and the "[" and "]" of its key make room for
  // its zero unit, so the writing never overtakes the reading.
  constexpr std::size_t unitBytes = Encoding::kUnitBytes;
  std::uint8_t* const out = buffer.bytes.data();
  std::size_t textStart = start;  // byte where the current text begins
  std::size_t textEnd = start;    // byte behind its last unit
  std::size_t firstZero = kNone;  // units of the text before its first zero unit
  auto put = [&](char16_t unit) {
    if (unit == 0 && firstZero == kNone) firstZero = (textEnd - textStart) / unitBytes;
    Encoding::put(out + textEnd, unit);
    textEnd += unitBytes;
  };

  // The listener gets the units written so far: the text up to the zero unit that the filing
  // adds, with any zero unit of its own.
  auto tell = [&](std::size_t character, bool last) {
    listenerText_.clear();
    for (std::size_t at = textStart; at < textEnd; at += unitBytes) {
      listenerText_.push_back(Encoding::get(out + at));
    }
    place_.character = character;
    listener_->entryRead(encoding.key(), listenerText_, place_, last);
  };

  place_ = ReaderPlace{};
  std::size_t i = 0;
  const PlaceOnStop placeOnStop(place_, i);
  auto fail = [&](int number) { diagnostics_.raiseErrorAtKey(encoding.lastKey(), number); };
  auto tildeCheck = [&]() {
    if (tilde_.inside) fail(78);
  };

  State state = State::beforeFirstKey;
  State commentReturn = State::beforeFirstKey;  // the state a comment was entered from
  auto enterComment = [&]() {
    place_.commentStart = i;
    commentReturn = state;
    state = State::inComment;
  };
  auto beginKey = [&](std::size_t bracket) {
    tildeCheck();
    encoding.beginKey(bracket + 1);
    place_.keyStart = bracket + 1;
    place_.textStart = bracket + 1;
    textStart = textEnd;
    firstZero = kNone;
    state = State::inKey;
  };
  // The "[" of the next key completes the entry before it; a key without text is dropped. A text
  // ends at its first zero unit.
  auto newEntry = [&](std::size_t bracket) {
    if (listener_) tell(bracket, false);
    const std::size_t units = (textEnd - textStart) / unitBytes;
    if (units > 0) {
      const std::size_t length = std::min(units, firstZero);
      Encoding::put(out + textStart + length * unitBytes, 0);
      blocks_.storeStoredEntry(encoding.key(), buffer, textStart, length);
      textEnd = textStart + (length + 1) * unitBytes;
    } else {
      textEnd = textStart;
    }
    beginKey(bracket);
  };

  // Each turn handles the character at i and moves i on; the inner loops of the frequent
  // states take whole runs of characters in one turn.
  const std::size_t size = encoding.size();
  while (i < size) {
    char16_t c = encoding.character(i);
    switch (state) {
      case State::beforeFirstKey:
        if (c == u'[') {
          beginKey(i);
        } else if (c == u'{') {
          enterComment();
        } else if (c == u'}') {
          fail(68);
        }
        break;
      case State::inKey:
        if (const std::size_t length = encoding.keyLength(i); length > 0) {
          i += length;
          if (i == size) continue;  // a key left open at the end
          c = encoding.character(i);
        }
        if (isWhiteSpace(c)) {
          fail(91);
        } else if (c == u']') {
          encoding.endKey(i);
          blocks_.expectEntry(encoding.key());
          state = State::afterKey;
        } else if (c == u'}') {
          fail(68);
        } else {
          diagnostics_.raiseErrorAtKey(std::nullopt, 79);  // a 16-bit character above 0xFF
        }
        break;
      case State::inText: {
        // Words, and the single blanks between them, up to a character that matters.
        std::size_t next = i;
        while (true) {
          const std::size_t run = encoding.copyOrdinary(next, out + textEnd);
          textEnd += run * unitBytes;
          next += run;
          if (next == size || !isWhiteSpace(encoding.character(next))) break;
          std::size_t word = next + 1;
          while (word < size && isWhiteSpace(encoding.character(word))) ++word;
          if (word == size || !encoding.ordinary(encoding.character(word))) {
            // What follows the white space is taken as it is after any white space (the end of a
            // line before the next key, as a rule), without reading the white space again.
            next = word;
            state = State::afterSpace;
            break;
          }
          put(u' ');
          next = word;
        }
        if (next != i) {
          i = next;
          continue;  // the character that stopped the run, in the state it leaves
        }
        if (isWhiteSpace(c)) {
          state = State::afterSpace;
        } else if (c == u'{') {
          enterComment();
        } else if (c == u'}') {
          fail(68);
        } else if (c == u'[') {
          fail(64);
        } else if (c == u']') {
          fail(90);
        } else {
          put(encoding.textUnit(c));
        }
        break;
      }
      case State::afterKey:
      case State::afterSpace:
        if (c == u'[') {
          newEntry(i);
        } else if (c == u'{') {
          enterComment();
        } else if (c == u'}') {
          fail(68);
        } else if (!isWhiteSpace(c)) {
          // White space inside a text becomes one blank; before the text it is dropped.
          if (state == State::afterSpace) put(u' ');
          if (state == State::afterKey) place_.textStart = i;
          state = State::inText;
          if (encoding.ordinary(c)) continue;  // the text's run starts here
          put(encoding.textUnit(c));
        }
        break;
      case State::inComment:
        while (c != u'{' && c != u'}') {
          if (++i == size) break;
          c = encoding.character(i);
        }
        if (i == size) continue;  // a comment left open at the end
        if (c == u'{') {
          fail(69);
        } else {
          state = commentReturn;
        }
        break;
    }
    ++i;
  }

  // The last entry stays unfiled: no "[" follows it.
  const State settled = state == State::inComment ? commentReturn : state;
  if (listener_ && settled != State::beforeFirstKey && settled != State::inKey) tell(size, true);
  if (tilde_.inside) fail(78);
  if (state == State::inKey) fail(42);
  if (state == State::inComment) fail(66);
}

}  // namespace tavrix
