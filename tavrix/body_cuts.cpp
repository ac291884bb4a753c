#include "body_cuts.h"

#include <algorithm>
#include <cstring>

#include "body_encoding.h"
#include "thread_group.h"

namespace tavrix {
namespace {

constexpr std::size_t kNoCut = static_cast<std::size_t>(-1);

// The characters of a body as the cutting sees them.
template <std::size_t kUnitBytes>
struct Characters {
  std::span<const std::uint8_t> body;
  std::size_t size() const { return body.size() / kUnitBytes; }
  char16_t operator[](std::size_t index) const {
    if constexpr (kUnitBytes == 1) {
      return body[index];
    } else {
      return reading::wideCharacter(body.data(), index);
    }
  }
};

// The last byte `c` among `size` bytes from `begin`, or null: glibc's search where there is one.
const std::uint8_t* lastByte(const std::uint8_t* begin, std::uint8_t c, std::size_t size) {
#if defined(__GLIBC__)
  return static_cast<const std::uint8_t*>(memrchr(begin, c, size));
#else
  for (std::size_t i = size; i > 0; --i) {
    if (begin[i - 1] == c) return begin + i - 1;
  }
  return nullptr;
#endif
}

enum class Brace : std::uint8_t { none, open, close };

Brace braceOf(char16_t c) {
  if (c == u'{') return Brace::open;
  if (c == u'}') return Brace::close;
  return Brace::none;
}

// The last "{" or "}" in the characters from `from` to `to`.
template <std::size_t kUnitBytes>
Brace lastBrace(const Characters<kUnitBytes>& characters, std::size_t from, std::size_t to) {
  if (to <= from) return Brace::none;
  if constexpr (kUnitBytes == 1) {
    const std::uint8_t* const begin = characters.body.data() + from;
    const std::uint8_t* const close = lastByte(begin, '}', to - from);
    const std::uint8_t* const behind = close ? close + 1 : begin;
    const std::size_t left = static_cast<std::size_t>(characters.body.data() + to - behind);
    if (lastByte(behind, '{', left) != nullptr) return Brace::open;
    return close ? Brace::close : Brace::none;
  } else {
    for (std::size_t i = to; i > from; --i) {
      if (const Brace brace = braceOf(characters[i - 1]); brace != Brace::none) return brace;
    }
    return Brace::none;
  }
}

// A place where the body may be cut, in a stretch of it: the first "[" that begins a line, and
// the last brace in the stretch before it.
struct Cut {
  std::size_t at = kNoCut;
  Brace before = Brace::none;
};

template <std::size_t kUnitBytes>
Cut findCut(const Characters<kUnitBytes>& characters, std::size_t from, std::size_t to) {
  Cut cut;
  for (std::size_t i = std::max<std::size_t>(from, 1); i < to; ++i) {
    const char16_t c = characters[i];
    if (c == u'[' && characters[i - 1] == u'\n') {
      cut.at = i;
      return cut;
    }
    if (const Brace brace = braceOf(c); brace != Brace::none) cut.before = brace;
  }
  return cut;
}

// A stretch's look before the chunks are read: where it may be cut, and its last brace.
struct StretchLook {
  Cut cut;
  Brace last = Brace::none;
};

// Where the chunks begin: 0, then each stretch's cut that lies outside every comment. A "}"
// ends a comment or stops the run, so behind the last brace being one (or behind no brace at
// all) no comment is open; behind a "{" one may be, and that cut is not taken.
std::vector<std::size_t> startsOf(const std::vector<StretchLook>& looks) {
  std::vector<std::size_t> starts{0};
  for (std::size_t k = 1; k < looks.size(); ++k) {
    const Cut& cut = looks[k].cut;
    if (cut.at == kNoCut || cut.at <= starts.back()) continue;
    Brace before = cut.before;
    for (std::size_t j = k; before == Brace::none && j > 0; --j) before = looks[j - 1].last;
    if (before != Brace::open) starts.push_back(cut.at);
  }
  return starts;
}

template <std::size_t kUnitBytes>
std::vector<std::size_t> cut(std::span<const std::uint8_t> body, std::size_t stretches,
                             std::size_t threads) {
  const Characters<kUnitBytes> characters{body};
  const std::size_t size = characters.size();
  stretches = std::max<std::size_t>(1, std::min(stretches, size));
  threads = std::max<std::size_t>(1, std::min(threads, stretches));
  // The stretches are looked at on the threads, each taking every so many: their last brace,
  // and their first cut.
  std::vector<StretchLook> looks(stretches);
  auto stretchStart = [&](std::size_t k) {
    return k * (size / stretches) + std::min(k, size % stretches);
  };
  runOnThreads(threads, [&](std::size_t first) {
    for (std::size_t k = first; k < stretches; k += threads) {
      const std::size_t from = stretchStart(k);
      const std::size_t to = stretchStart(k + 1);
      looks[k].last = lastBrace(characters, from, to);
      if (k > 0) looks[k].cut = findCut(characters, from, to);
    }
  });
  std::vector<std::size_t> starts = startsOf(looks);
  starts.push_back(size);
  return starts;
}

}  // namespace

std::vector<std::size_t> chunkStarts(std::span<const std::uint8_t> body, std::size_t unitBytes,
                                     std::size_t stretches, std::size_t threads) {
  if (unitBytes == 2) return cut<2>(body, stretches, threads);
  return cut<1>(body, stretches, threads);
}

}  // namespace tavrix
