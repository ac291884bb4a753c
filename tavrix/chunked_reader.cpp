#include "chunked_reader.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chunk_translation.h"
#include "reading_loop.h"
#include "repeat_counter.h"
#include "thread_group.h"

namespace tavrix {
namespace {

using reading::State;

// A body is read on threads from this size on, in chunks of about this size, a few for each
// thread so that the filing can begin while the later ones are read; at most this many threads.
constexpr std::size_t kSmallestBody = 1 << 20;
constexpr std::size_t kChunkBytes = 128 * 1024;
constexpr std::size_t kChunksPerThread = 4;
constexpr std::size_t kMostThreads = 8;
constexpr std::size_t kNoCut = static_cast<std::size_t>(-1);
// Entries are filed this many ahead of the one whose part of the index is loaded.
constexpr std::size_t kPrefetchAhead = 8;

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
    const auto* close = static_cast<const std::uint8_t*>(memrchr(begin, '}', to - from));
    const std::uint8_t* const behind = close ? close + 1 : begin;
    const std::size_t left = static_cast<std::size_t>(characters.body.data() + to - behind);
    if (memrchr(behind, '{', left) != nullptr) return Brace::open;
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
std::vector<std::size_t> chunkStarts(const std::vector<StretchLook>& looks) {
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

}  // namespace

// An entry a chunk has read, to be filed in its turn.
struct ChunkedReader::NotedEntry {
  PreparedKey key;
  KeyRepeats repeats;           // counted on a thread of their own, where threads count them
  std::uint32_t keyOffset = 0;  // in the chunk's keys
  std::uint32_t keyLength = 0;
  std::uint32_t textByte = 0;  // from the chunk's first byte
  std::uint32_t length = 0;
};

// What a chunk's reading leaves for the filing.
struct ChunkedReader::ChunkResult {
  std::vector<NotedEntry> entries;
  std::string keys;  // the entries' keys, one behind the other
  reading::LoopEnd end;
  TildeState tilde;
  std::size_t firstByte = 0;            // where the chunk begins in the buffer
  std::vector<char16_t> firstLookedUp;  // 16-bit: the characters in the order of first lookup
  bool stopped = false;

  std::string_view keyOf(const NotedEntry& entry) const {
    return std::string_view(keys).substr(entry.keyOffset, entry.keyLength);
  }
};

namespace {

using NotedEntry = ChunkedReader::NotedEntry;
using ChunkResult = ChunkedReader::ChunkResult;

// The sink of a chunk's reading: entries are noted, and anything that would stop the run or be
// reported ends the chunk.
class NotingSink {
 public:
  explicit NotingSink(ChunkResult& result) : result_(result) {}

  [[noreturn]] void fail(int, std::optional<std::string_view>) { throw ChunkStop{}; }
  void keyRead(std::string_view) {}
  void entry(std::string_view key, std::size_t textByte, std::size_t length) {
    NotedEntry noted;
    noted.key = prepareKey(key);
    noted.keyOffset = static_cast<std::uint32_t>(result_.keys.size());
    noted.keyLength = static_cast<std::uint32_t>(key.size());
    noted.textByte = static_cast<std::uint32_t>(textByte - result_.firstByte);
    noted.length = static_cast<std::uint32_t>(length);
    result_.keys.append(key);
    result_.entries.push_back(noted);
  }
  bool listening() const { return false; }
  template <typename Encoding>
  void tell(const Encoding&, const std::uint8_t*, std::size_t, std::size_t, std::size_t, bool) {}

 private:
  ChunkResult& result_;
};

// The encodings as a chunk reads them, with the translation of its own.
template <std::size_t kUnitBytes>
struct ChunkEncoding;
template <>
struct ChunkEncoding<1> {
  using Translation = ChunkBytes;
  using Body = reading::Body8<ChunkBytes>;
  static ChunkBytes translation(const Translator& translator) {
    return ChunkBytes(translator.fontCodes());
  }
};
template <>
struct ChunkEncoding<2> {
  using Translation = ChunkGlyphs;
  using Body = reading::Body16<ChunkGlyphs>;
  static ChunkGlyphs translation(const Translator& translator) { return ChunkGlyphs(translator); }
};

// Threads that count the repeats beside a read on this many threads.
std::size_t countingThreads(std::size_t threads) {
  if (threads >= 4) return 2;
  return threads >= 2 ? 1 : 0;
}

// Calls its function when it goes.
template <typename Function>
class ScopeExit {
 public:
  explicit ScopeExit(Function function) : function_(std::move(function)) {}
  ~ScopeExit() { function_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Function function_;
};

bool settlesBetweenChunks(State state) {
  return state == State::beforeFirstKey || state == State::afterKey || state == State::afterSpace;
}

}  // namespace

ChunkedReader::ChunkedReader(Diagnostics& diagnostics, Blocks& blocks, Translator& translator,
                             TildeState& tilde)
    : diagnostics_(diagnostics), blocks_(blocks), translator_(translator), tilde_(tilde) {}

ChunkedReader::Plan ChunkedReader::planFor(std::size_t bodyBytes) {
  const std::size_t threads = std::min<std::size_t>(usableProcessors(), kMostThreads);
  if (threads < 2 || bodyBytes < kSmallestBody) return Plan{1, 1};
  return Plan{threads,
              std::clamp<std::size_t>(bodyBytes / kChunkBytes, 2, kChunksPerThread * threads)};
}

ChunkedReader::Outcome ChunkedReader::read(TextBuffer& buffer, std::size_t bodyStart, bool wide,
                                           Plan plan) {
  if (wide && (translator_.usedCharacters() || translator_.missingCharacters())) {
    // Lookups made before cannot be told from the chunks' own if a chunk gives up.
    SourceReader reader(diagnostics_, blocks_, translator_, tilde_);
    reader.readOn(buffer, bodyStart, wide);
    return Outcome::filed;
  }
  if (wide) return readBody<ChunkEncoding<2>>(buffer, bodyStart, plan);
  return readBody<ChunkEncoding<1>>(buffer, bodyStart, plan);
}

template <typename Encoding>
ChunkedReader::Outcome ChunkedReader::readBody(TextBuffer& buffer, std::size_t bodyStart,
                                               Plan plan) {
  using Body = typename Encoding::Body;
  constexpr std::size_t unitBytes = Body::kUnitBytes;
  bodyStart = std::min(bodyStart, buffer.bytes.size());
  const std::span<const std::uint8_t> body = std::span(buffer.bytes).subspan(bodyStart);
  const Characters<unitBytes> characters{body};
  const std::size_t size = characters.size();
  const std::size_t threads = std::max<std::size_t>(1, plan.threads);
  const std::size_t stretches = std::max<std::size_t>(1, std::min(plan.chunks, size));

  // The stretches are looked at on the threads, each taking every so many: their last brace,
  // and their first cut.
  std::vector<StretchLook> looks(stretches);
  auto stretchStart = [&](std::size_t k) {
    return k * (size / stretches) + std::min(k, size % stretches);
  };
  runOnThreads(std::min(threads, stretches), [&](std::size_t first) {
    for (std::size_t k = first; k < stretches; k += threads) {
      const std::size_t from = stretchStart(k);
      const std::size_t to = stretchStart(k + 1);
      looks[k].last = lastBrace(characters, from, to);
      if (k > 0) looks[k].cut = findCut(characters, from, to);
    }
  });
  std::vector<std::size_t> starts = chunkStarts(looks);
  starts.push_back(size);
  const std::size_t count = starts.size() - 1;

  // The chunks are read in order by the other threads, each taking the next one not taken, up
  // to the "[" that begins the one after it; this thread files each in its turn, and reads one
  // itself where none has taken it yet.
  std::vector<ChunkResult> results(count);
  std::vector<std::atomic<bool>> ready(count);
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> cancelled = false;
  std::uint8_t* const out = buffer.bytes.data();
  auto readChunk = [&](std::size_t k) {
    ChunkResult& result = results[k];
    try {
      if (cancelled) throw ChunkStop{};
      const std::size_t end = starts[k + 1];
      result.firstByte = bodyStart + starts[k] * unitBytes;
      typename Encoding::Translation translation = Encoding::translation(translator_);
      Body encoding(body.first(end * unitBytes), translation, result.tilde);
      NotingSink sink(result);
      ReaderPlace place;
      const reading::LoopEnd& ended = result.end = reading::readEntries(
          encoding, sink, out, starts[k], result.firstByte, place, result.tilde);
      // The entry the chunk ends in is completed by the "[" that begins the next one, and filed
      // with the chunk's own; the last entry of the body stays unfiled.
      if (end < size && (ended.state == State::afterKey || ended.state == State::afterSpace)) {
        reading::completeEntry(encoding, sink, out, ended.textStart, ended.textEnd,
                               ended.firstZero);
      }
      if constexpr (unitBytes == 2) result.firstLookedUp = translation.firstLookedUp();
    } catch (...) {
      result.stopped = true;  // ChunkStop, or no memory: the read on one thread tells
    }
    ready[k].store(true, std::memory_order_release);
    ready[k].notify_all();
  };
  // The reading keeps only a few chunks ahead of the filing, so that few lists read and not yet
  // filed are held at once; it is still well ahead, as a chunk reads in a fraction of the time
  // that it takes to file. A chunk may be read once the one so many before it is filed, or once
  // the filing ends; each reading thread waits on the chunk it has taken.
  const std::size_t ahead = threads;
  std::vector<std::atomic<bool>> mayRead(count);
  for (std::size_t k = 0; k < std::min(ahead, count); ++k) mayRead[k] = true;
  auto allowRead = [&](std::size_t k) {
    if (k >= count) return;
    mayRead[k].store(true, std::memory_order_release);
    mayRead[k].notify_one();
  };
  auto readChunks = [&] {
    for (std::size_t k = next++; k < count; k = next++) {
      mayRead[k].wait(false, std::memory_order_acquire);
      readChunk(k);
    }
  };
  auto awaitChunk = [&](std::size_t k) {
    std::size_t unclaimed = k;
    if (next.compare_exchange_strong(unclaimed, k + 1)) {
      readChunk(k);
    } else {
      ready[k].wait(false, std::memory_order_acquire);
    }
  };
  // The lists of the chunks read ahead take their room here; a filed chunk hands its room on to
  // the chunk it lets be read, so that the pages its lists were written to serve again. An entry
  // of a real source takes a dozen characters or more.
  for (std::size_t k = 0; k < std::min(ahead, count); ++k) {
    results[k].entries.reserve((starts[k + 1] - starts[k]) / 16);
    results[k].keys.reserve((starts[k + 1] - starts[k]) / 4);
  }
  // The repeats of the keys are counted on threads of their own, each for a part of the hashes,
  // chunk by chunk as they are read, so that the filing finds them counted.
  const std::size_t parts = countingThreads(threads);
  std::vector<std::atomic<std::size_t>> counted(count);  // the parts done with each chunk
  std::atomic<bool> countingFailed = false;
  auto countRepeats = [&](std::size_t part) {
    RepeatCounter counter(part, parts);
    for (std::size_t k = 0; k < count; ++k) {
      ready[k].wait(false, std::memory_order_acquire);
      ChunkResult& result = results[k];
      try {
        // The first chunk tells about how many names the body holds; a table holds at most
        // kAllKeys.
        if (k == 0) counter.expect(std::min(result.entries.size() * count, kAllKeys) / parts);
        for (NotedEntry& entry : result.entries) {
          if (cancelled || countingFailed) break;
          if (!entry.key.named || !counter.takes(entry.key.name.hash)) continue;
          entry.repeats = counter.count(entry.key.name, blockTag(result.keyOf(entry), entry.key));
        }
      } catch (const std::bad_alloc&) {
        countingFailed = true;
      }
      counted[k].fetch_add(1, std::memory_order_release);
      counted[k].notify_all();
    }
  };
  std::size_t counting = 0;  // the counting threads made
  auto awaitCounts = [&](std::size_t k) {
    for (std::size_t done = counted[k].load(std::memory_order_acquire); done < counting;
         done = counted[k].load(std::memory_order_acquire)) {
      counted[k].wait(done, std::memory_order_acquire);
    }
  };
  // Where the filing gives up or stops, the chunks not taken yet are marked read, so that the
  // counting threads come to their end even where no reading thread could be made.
  auto abandonRest = [&] {
    cancelled = true;
    for (std::size_t k = 0; k < count; ++k) allowRead(k);
    for (std::size_t k = next++; k < count; k = next++) {
      results[k].stopped = true;
      ready[k].store(true, std::memory_order_release);
      ready[k].notify_all();
    }
  };
  // Declared after what they use, so that they are joined before it goes, also when the filing
  // stops the run; the guard goes first.
  ThreadGroup readers;
  ThreadGroup counters;
  for (std::size_t t = 1; t < std::min(threads, count); ++t) readers.start(readChunks);
  for (std::size_t part = 0; part < parts; ++part) {
    if (counters.start([&countRepeats, part] { countRepeats(part); })) ++counting;
  }
  const ScopeExit abandonAtEnd(abandonRest);

  // A chunk is filed once it is read and all before it are filed. Between chunks the reading
  // must stand where a chunk starts: outside a comment, a key and a token; the last chunk ends
  // as the body does, without anything the end checks stop at. Until every chunk has passed, what
  // the filing would print is held, so that a read again on one thread says it once.
  auto giveUp = [&] {
    abandonRest();
    diagnostics_.dropHeldOutput();
    translator_.forgetLookups();
    return Outcome::readAgain;
  };
  diagnostics_.holdOutput(plan.mostHeldOutput);
  // Every part needs its thread, or the filing counts the repeats itself.
  const bool useCounts = parts > 0 && counting == parts;
  if (!useCounts) blocks_.expectKeys(size / 16);

  std::vector<bool> lookedUp(unitBytes == 2 ? 0x10000 : 0);
  std::size_t distinct = 0;
  for (std::size_t k = 0; k < count; ++k) {
    awaitChunk(k);
    ChunkResult& result = results[k];
    const State state = result.end.state;
    if (result.stopped || result.tilde.inside) return giveUp();
    if (k + 1 < count ? !settlesBetweenChunks(state)
                      : state == State::inKey || state == State::inComment) {
      return giveUp();
    }
    if constexpr (unitBytes == 2) {
      // The lists take the characters in the order of their first lookup in the body, unless
      // they would fill up, where the run may stop.
      for (const char16_t c : result.firstLookedUp) {
        if (!lookedUp[c]) ++distinct;
        lookedUp[c] = true;
      }
      if (!translator_.listsHaveRoomFor(distinct)) return giveUp();
      for (const char16_t c : result.firstLookedUp) translator_.lookupJapanese(c);
    }
    awaitCounts(k);
    if (countingFailed) return giveUp();
    try {
      fileChunk(result, buffer, useCounts);
    } catch (const HeldOutputFull&) {
      return giveUp();
    }
    if (k + ahead < count) {
      ChunkResult& later = results[k + ahead];
      later.entries = std::move(result.entries);
      later.entries.clear();
      later.keys = std::move(result.keys);
      later.keys.clear();
    }
    if (k + 1 < count) result = ChunkResult{};
    allowRead(k + ahead);
  }
  diagnostics_.releaseOutput();
  tilde_ = results.back().tilde;
  return Outcome::filed;
}

// The chunk's entries, with their repeats as counted, or counted by the filing.
void ChunkedReader::fileChunk(ChunkResult& result, TextBuffer& buffer, bool counted) {
  const std::vector<NotedEntry>& entries = result.entries;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const NotedEntry& entry = entries[i];
    if (!counted && i + kPrefetchAhead < entries.size()) {
      blocks_.prefetchKey(entries[i + kPrefetchAhead].key);
    }
    blocks_.storePreparedEntry(result.keyOf(entry), entry.key, buffer,
                               result.firstByte + entry.textByte, entry.length,
                               counted ? &entry.repeats : nullptr);
  }
}

}  // namespace tavrix
