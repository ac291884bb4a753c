#include "text_run8.h"

#include <bit>
#include <cstring>

#include "source_reader.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavrix {
namespace {

// What a byte is to a run.
enum class Kind : std::uint8_t {
  plain,  // taken as it stands
  blank,  // taken when a plain byte, "~" or a byte from 0x80 up follows
  tilde,
  high,  // from 0x80 up: its font code
  end,   // white space but the blank, "[", "]", "{", "}" and the zero byte
};

constexpr std::array<Kind, 256> makeKinds() {
  std::array<Kind, 256> kinds{};
  for (std::size_t b = 0; b < 256; ++b) kinds[b] = b >= 0x80 ? Kind::high : Kind::plain;
  for (const char c : {'\0', '\t', '\n', '\r', '[', ']', '{', '}'}) {
    kinds[static_cast<std::uint8_t>(c)] = Kind::end;
  }
  kinds[' '] = Kind::blank;
  kinds['~'] = Kind::tilde;
  return kinds;
}
constexpr std::array<Kind, 256> kKinds = makeKinds();

bool followsBlank(std::uint8_t b) {
  const Kind kind = kKinds[b];
  return kind != Kind::blank && kind != Kind::end;
}

// Takes the byte at in[n] that the fast loop did not, if a run can hold it: answers false where
// the run ends.
inline bool takeOne(const std::uint8_t* in, std::size_t n, std::size_t left, std::uint8_t* out,
                    const FontCodes* codes, TildeState& tilde) {
  const std::uint8_t b = in[n];
  switch (kKinds[b]) {
    case Kind::plain:
      out[n] = b;
      tilde.count += tilde.inside;
      return true;
    case Kind::blank:
      if (n + 1 >= left || !followsBlank(in[n + 1])) return false;
      out[n] = b;
      return true;
    case Kind::tilde:
      tilde.inside = !tilde.inside;
      tilde.count = 0;
      out[n] = b;
      return true;
    case Kind::high: {
      const std::uint8_t code = codes ? (*codes)[b - 0x80] : b;
      if (code == 0) return false;
      out[n] = code;
      tilde.count += tilde.inside;
      return true;
    }
    case Kind::end:
      break;
  }
  return false;
}

#if defined(__SSE2__)
// The set bits of a 16-bit mask, without the instruction that x86-64 lacks at its baseline.
unsigned bitsSet16(unsigned x) {
  x = x - ((x >> 1) & 0x5555u);
  x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
  x = (x + (x >> 4)) & 0x0F0Fu;
  return (x + (x >> 8)) & 0x1Fu;
}

// Bit i is set in `stop` where byte i of the 16 may end a stretch: below "!" (white space,
// control characters, the zero byte) or from 0x80 up, both caught by one signed comparison, and
// "[", "]", "{" and "}". `hard` holds those that no blank may come before (all but the bytes from
// 0x80 up), `blanks` the blanks and `tildes` the "~".
struct Classes16 {
  unsigned stop;
  unsigned hard;
  unsigned blanks;
  unsigned tildes;
};

Classes16 classify16(__m128i v) {
  const __m128i folded = _mm_or_si128(v, _mm_set1_epi8(0x20));  // "[" and "]" onto "{" and "}"
  const __m128i low = _mm_cmplt_epi8(v, _mm_set1_epi8(0x21));   // signed: also 0x80 up
  const __m128i braces = _mm_or_si128(_mm_cmpeq_epi8(folded, _mm_set1_epi8('{')),
                                      _mm_cmpeq_epi8(folded, _mm_set1_epi8('}')));
  const auto high = static_cast<unsigned>(_mm_movemask_epi8(v));
  const auto stop = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(low, braces)));
  const auto blanks =
      static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(' '))));
  const auto tildes =
      static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('~'))));
  return {stop, stop & ~high, blanks, tildes};
}

// The tilde state after the stretch `taken` of 16 bytes: each "~" enters or leaves a token and
// starts a new count, and inside one every character but the blank counts.
void followTildes(const Classes16& c, unsigned taken, std::size_t length, TildeState& tilde) {
  const unsigned tildes = c.tildes & taken;
  if (tildes == 0) {
    if (tilde.inside) tilde.count += length - bitsSet16(c.blanks & taken);
    return;
  }
  tilde.inside = tilde.inside != ((bitsSet16(tildes) & 1) != 0);
  const unsigned last = static_cast<unsigned>(std::bit_width(tildes)) - 1;
  const unsigned behind = taken & ~((2u << last) - 1);
  tilde.count = tilde.inside ? bitsSet16(behind & ~c.blanks) : 0;
}
#endif

}  // namespace

std::size_t copyTextRun8(const std::uint8_t* in, std::size_t left, std::uint8_t* out,
                         const FontCodes* codes, TildeState& tilde) {
  std::size_t n = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time: the plain ones, and blanks between them, go in one store where the
  // writing is 16 bytes or more behind the reading (the gap stays the same along the run), and
  // the first byte that may matter is taken on its own.
  const bool roomy = in - out >= 16;
  while (n + 17 <= left) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + n));
    const Classes16 c = classify16(v);
    const unsigned hardNext = c.hard >> 1 | (followsBlank(in[n + 16]) ? 0u : 1u << 15);
    const unsigned stop = (c.stop & ~c.blanks) | (c.blanks & hardNext);
    const unsigned good = stop == 0 ? 16 : static_cast<unsigned>(std::countr_zero(stop));
    if (roomy) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + n), v);
    } else if (out != in) {
      for (unsigned k = 0; k < good; ++k) out[n + k] = in[n + k];
    }
    followTildes(c, good == 16 ? 0xFFFFu : (1u << good) - 1, good, tilde);
    n += good;
    if (good == 16) continue;
    if (!takeOne(in, n, left, out, codes, tilde)) return n;
    ++n;
  }
#endif
  // Byte by byte (all of it where there are no vector instructions, else the last 16 bytes).
  while (n < left) {
    const std::uint8_t b = in[n];
    if (kKinds[b] == Kind::plain) {
      out[n] = b;
      tilde.count += tilde.inside;
    } else if (!takeOne(in, n, left, out, codes, tilde)) {
      break;
    }
    ++n;
  }
  return n;
}

}  // namespace tavrix
