// The two encodings of a source's body as the reading loop sees them: characters, keys, text
// units and the runs of text that are copied in one go.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "source_reader.h"
#include "text_run16.h"
#include "text_run8.h"

namespace tavrix::reading {

// Longest stretch of source that an error names as the key when its "]" has not been read.
inline constexpr std::size_t kOpenKeyShown = 80;
inline constexpr std::size_t kNone = static_cast<std::size_t>(-1);

inline bool isWhiteSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

inline bool endsKey(char16_t c) { return isWhiteSpace(c) || c == u']' || c == u'}'; }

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

// A unit of a 16-bit body as the character it is read as: the full-width "!" to "}" but "/"
// folded to ASCII, so that full-width brackets and braces act as structure.
constexpr char16_t foldedUnit(char16_t unit) {
  if (unit >= 0xFF01 && unit <= 0xFF5D && unit != 0xFF0F) return unit - 0xFEE0;
  return unit;
}

// The character of a 16-bit body at `index`: its little-endian unit, folded.
inline char16_t wideCharacter(const std::uint8_t* body, std::size_t index) {
  return foldedUnit(static_cast<char16_t>(body[2 * index] | (body[2 * index + 1] << 8)));
}

// An 8-bit body: characters are bytes, units one byte each, and the key is the source text
// behind its "[", copied at its "]" since texts are written over the source behind them.
// `Bytes` translates the bytes from 0x80 up: the translator, or a chunk's ChunkBytes.
template <typename Bytes>
class Body8 {
 public:
  static constexpr std::size_t kUnitBytes = 1;

  Body8(std::span<const std::uint8_t> body, Bytes& translator, TildeState& tilde)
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
  Bytes& translator_;
  TildeState& tilde_;
  const FontCodes* codes_;
  std::size_t keyStart_ = 0;
  std::string key_;
  bool keyEnded_ = false;
  bool netuiKey_ = false;
  bool haveKey_ = false;
};

// A 16-bit body: characters are little-endian units, full-width "!" to "}" folded to ASCII,
// units two bytes each, and the key is collected character by character. `Glyphs` gives the
// characters' glyphs: the translator, or a chunk's ChunkGlyphs.
template <typename Glyphs>
class Body16 {
 public:
  static constexpr std::size_t kUnitBytes = 2;

  Body16(std::span<const std::uint8_t> body, Glyphs& translator, TildeState& tilde)
      : body_(body), translator_(translator), tilde_(tilde) {
    key_.reserve(32);
  }

  std::size_t size() const { return body_.size() / 2; }  // an odd last byte is no unit
  char16_t character(std::size_t index) const { return wideCharacter(body_.data(), index); }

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

  char16_t textUnit(char16_t c) {
    return trackTilde(tilde_, c) ? translator_.lookupJapanese(c) : c;
  }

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
  Glyphs& translator_;
  TildeState& tilde_;
  std::string key_;
  bool haveKey_ = false;
};

}  // namespace tavrix::reading
