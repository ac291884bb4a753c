#include "source_reader.h"

#include <algorithm>
#include <exception>
#include <new>
#include <optional>
#include <string_view>

namespace tavrix {
namespace {

// Longest stretch of source that an error names as the key when its "]" has not been read.
constexpr std::size_t kOpenKeyShown = 80;

bool isWhiteSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// An 8-bit body: characters are bytes, the key is the source text behind its "[".
class Body8 {
 public:
  Body8(std::span<const std::uint8_t> body, Translator& translator, TildeState& tilde)
      : body_(body), translator_(translator), tilde_(tilde) {}

  std::size_t size() const { return body_.size(); }
  char16_t character(std::size_t index) const { return body_[index]; }

  void beginKey(std::size_t start) {
    keyStart_ = start;
    keyEnd_.reset();
    netuiKey_ = false;
    haveKey_ = true;
  }
  void addKeyCharacter(char16_t) {}
  void endKey(std::size_t end) {
    keyEnd_ = end;
    netuiKey_ = key().starts_with("netui");
  }

  std::string_view key() const { return source(keyStart_, *keyEnd_ - keyStart_); }

  // The key up to its "]" once read, else the source behind the "[", never past the end.
  std::optional<std::string_view> lastKey() const {
    if (!haveKey_) return std::nullopt;
    if (keyEnd_) return key();
    return source(keyStart_, std::min(kOpenKeyShown, body_.size() - keyStart_));
  }

  void appendText(char16_t c, std::u16string& text) {
    text.push_back(translator_.translateByte(static_cast<std::uint8_t>(c), key(), netuiKey_));
    trackTilde(tilde_, c);
  }

 private:
  std::string_view source(std::size_t start, std::size_t length) const {
    return {reinterpret_cast<const char*>(body_.data()) + start, length};
  }

  std::span<const std::uint8_t> body_;
  Translator& translator_;
  TildeState& tilde_;
  std::size_t keyStart_ = 0;
  std::optional<std::size_t> keyEnd_;
  bool netuiKey_ = false;
  bool haveKey_ = false;
};

// A 16-bit body: characters are little-endian units, full-width "!" to "}" folded to ASCII, and
// the key is collected character by character.
class Body16 {
 public:
  Body16(std::span<const std::uint8_t> body, Diagnostics& diagnostics, Translator& translator,
         TildeState& tilde)
      : body_(body), diagnostics_(diagnostics), translator_(translator), tilde_(tilde) {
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
  void addKeyCharacter(char16_t c) {
    if (c > 0xFF) diagnostics_.raiseErrorAtKey(std::nullopt, 79);
    key_.push_back(static_cast<char>(c));
  }
  void endKey(std::size_t) {}

  std::string_view key() const { return key_; }

  // The key characters collected so far, or the last complete key.
  std::optional<std::string_view> lastKey() const {
    if (!haveKey_) return std::nullopt;
    return key();
  }

  void appendText(char16_t c, std::u16string& text) {
    text.push_back(trackTilde(tilde_, c) ? translator_.lookupJapanese(c) : c);
  }

 private:
  std::span<const std::uint8_t> body_;
  Diagnostics& diagnostics_;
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

void SourceReader::readSource8(std::span<const std::uint8_t> body) {
  Body8 encoding(body, translator_, tilde_);
  readBody(encoding);
}

void SourceReader::readSource16(std::span<const std::uint8_t> body) {
  Body16 encoding(body, diagnostics_, translator_, tilde_);
  readBody(encoding);
}

template <typename Encoding>
void SourceReader::readBody(Encoding& encoding) {
  // A text never holds more units than its body has characters, so the buffer never grows.
  try {
    text_.clear();
    text_.reserve(encoding.size());
  } catch (const std::bad_alloc&) {
    diagnostics_.raiseError(83);
  }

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
    text_.clear();
    state = State::inKey;
  };
  // The "[" of the next key completes the entry before it; a key without text is dropped.
  auto newEntry = [&](std::size_t bracket) {
    if (listener_) {
      place_.character = bracket;
      listener_->entryRead(encoding.key(), text_, place_, false);
    }
    if (!text_.empty()) blocks_.storeEntry(encoding.key(), text_);
    beginKey(bracket);
  };

  const std::size_t size = encoding.size();
  for (; i < size; ++i) {
    const char16_t c = encoding.character(i);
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
        if (isWhiteSpace(c)) {
          fail(91);
        } else if (c == u']') {
          encoding.endKey(i);
          state = State::afterKey;
        } else if (c == u'}') {
          fail(68);
        } else {
          encoding.addKeyCharacter(c);
        }
        break;
      case State::inText:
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
          encoding.appendText(c, text_);
        }
        break;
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
          if (state == State::afterSpace) text_.push_back(u' ');
          if (state == State::afterKey) place_.textStart = i;
          encoding.appendText(c, text_);
          state = State::inText;
        }
        break;
      case State::inComment:
        if (c == u'{') {
          fail(69);
        } else if (c == u'}') {
          state = commentReturn;
        }
        break;
    }
  }

  // The last entry stays unfiled: no "[" follows it.
  const State settled = state == State::inComment ? commentReturn : state;
  if (listener_ && settled != State::beforeFirstKey && settled != State::inKey) {
    place_.character = size;
    listener_->entryRead(encoding.key(), text_, place_, true);
  }
  if (tilde_.inside) fail(78);
  if (state == State::inKey) fail(42);
  if (state == State::inComment) fail(66);
}

}  // namespace tavrix
