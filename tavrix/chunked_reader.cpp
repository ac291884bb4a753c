#include "chunked_reader.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "body_cuts.h"
#include "chunk_pipeline.h"
#include "chunk_translation.h"
#include "processors.h"
#include "reading_loop.h"
#include "repeat_counter.h"

namespace tavrix {
namespace {

using reading::State;

// A body is read on threads from this size on, in chunks of about this size, a few for each
// thread so that the filing can begin while the later ones are read; at most this many threads.
constexpr std::size_t kSmallestBody = 1 << 20;
constexpr std::size_t kChunkBytes = 128 * 1024;
constexpr std::size_t kChunksPerThread = 4;
constexpr std::size_t kMostThreads = 8;
// Entries are filed this many ahead of the one whose part of the index is loaded.
constexpr std::size_t kPrefetchAhead = 8;
// An entry of a real source takes a dozen characters or more.
constexpr std::size_t kEntryCharacters = 16;

// An entry a chunk has read, to be filed in its turn. Its positions count bytes of one chunk of
// a source, and a source holds at most kLargestInput bytes.
struct NotedEntry {
  PreparedKey key;
  KeyRepeats repeats;           // counted on a thread of their own, where threads count them
  std::uint32_t keyOffset = 0;  // in the chunk's keys
  std::uint32_t keyLength = 0;
  std::uint32_t textByte = 0;  // from the chunk's first byte
  std::uint32_t length = 0;
};
static_assert(kLargestInput <= std::numeric_limits<std::uint32_t>::max(),
              "a noted entry's positions in its chunk take 32 bits");

// What a chunk's reading leaves for the filing.
struct ChunkResult {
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

// A part's counter, on a cache line of its own: the counting threads write into theirs side by
// side.
struct alignas(64) PartCounter {
  PartCounter(std::size_t part, std::size_t parts) : counter(part, parts) {}
  RepeatCounter counter;
};

// Threads that count the repeats beside a read on this many threads.
std::size_t countingParts(std::size_t threads) {
  if (threads >= 4) return 2;
  return threads >= 2 ? 1 : 0;
}

bool settlesBetweenChunks(State state) {
  return state == State::beforeFirstKey || state == State::afterKey || state == State::afterSpace;
}

// One read of a body in chunks: the stages of its pipeline (chunk_pipeline.h).
template <typename Encoding>
class ChunkedRead {
 public:
  ChunkedRead(Diagnostics& diagnostics, Blocks& blocks, Translator& translator, TextBuffer& buffer,
              std::size_t bodyStart, ChunkedReader::Plan plan)
      : diagnostics_(diagnostics),
        blocks_(blocks),
        translator_(translator),
        bodyStart_(std::min(bodyStart, buffer.bytes.size())),
        body_(std::span(buffer.bytes).subspan(bodyStart_)),
        out_(buffer.bytes.data()),
        buffer_(buffer),
        plan_(plan),
        starts_(chunkStarts(body_, kUnitBytes, plan.chunks, plan.threads)),
        chunks_(starts_.size() - 1),
        // The reading keeps as many chunks ahead of the filing as there are threads, so that few
        // lists read and not yet filed are held at once; it is still well ahead, as a chunk reads
        // in a fraction of the time that it takes to file.
        ahead_(std::max<std::size_t>(1, plan.threads)),
        parts_(countingParts(plan.threads)),
        results_(chunks_),
        pipeline_({chunks_, plan.threads, ahead_, parts_}) {
    counters_.reserve(parts_);
    for (std::size_t part = 0; part < parts_; ++part) counters_.emplace_back(part, parts_);
    // The lists of the chunks read ahead take their room here; a filed chunk hands its room on
    // to the chunk it lets be read, so that the pages its lists were written to serve again.
    for (std::size_t k = 0; k < std::min(ahead_, chunks_); ++k) {
      results_[k].entries.reserve((starts_[k + 1] - starts_[k]) / kEntryCharacters);
      results_[k].keys.reserve((starts_[k + 1] - starts_[k]) / 4);
    }
    if constexpr (kUnitBytes == 2) lookedUp_.assign(0x10000, false);
  }

  // Until every chunk has been filed, what the filing would print is held, so that a read again
  // on one thread says it once. False: give the body back.
  bool run(TildeState& tilde) {
    diagnostics_.holdOutput(plan_.mostHeldOutput);
    const bool filed = pipeline_.run(ChunkPipeline::Stages{
        [this](std::size_t k) { read(k); },
        [this](std::size_t part, std::size_t k) { return count(part, k); },
        [this](std::size_t k) { return check(k); },
        [this](std::size_t k, bool counted) { return file(k, counted); },
    });
    if (!filed) {
      diagnostics_.dropHeldOutput();
      translator_.forgetLookups();
      return false;
    }
    diagnostics_.releaseOutput();
    tilde = results_.back().tilde;
    return true;
  }

 private:
  using Body = typename Encoding::Body;
  static constexpr std::size_t kUnitBytes = Body::kUnitBytes;

  // Reads chunk k, up to the "[" that begins the one after it, into its result.
  void read(std::size_t k) {
    ChunkResult& result = results_[k];
    try {
      const std::size_t end = starts_[k + 1];
      result.firstByte = bodyStart_ + starts_[k] * kUnitBytes;
      typename Encoding::Translation translation = Encoding::translation(translator_);
      Body encoding(body_.first(end * kUnitBytes), translation, result.tilde);
      NotingSink sink(result);
      ReaderPlace place;
      const reading::LoopEnd& ended = result.end = reading::readEntries(
          encoding, sink, out_, starts_[k], result.firstByte, place, result.tilde);
      // The entry the chunk ends in is completed by the "[" that begins the next one, and filed
      // with the chunk's own; the last entry of the body stays unfiled.
      if (end < starts_.back() &&
          (ended.state == State::afterKey || ended.state == State::afterSpace)) {
        reading::completeEntry(encoding, sink, out_, ended.textStart, ended.textEnd,
                               ended.firstZero);
      }
      if constexpr (kUnitBytes == 2) result.firstLookedUp = translation.firstLookedUp();
    } catch (...) {
      result.stopped = true;  // ChunkStop, or no memory: the read on one thread tells
    }
  }

  // Counts the repeats of chunk k's keys whose hashes are the part's, so that the filing finds
  // them counted.
  bool count(std::size_t part, std::size_t k) {
    ChunkResult& result = results_[k];
    RepeatCounter& counter = counters_[part].counter;
    try {
      // The first chunk tells about how many names the body holds; a table holds at most
      // kAllKeys.
      if (k == 0) counter.expect(std::min(result.entries.size() * chunks_, kAllKeys) / parts_);
      for (NotedEntry& entry : result.entries) {
        if (pipeline_.stopping()) break;
        if (!entry.key.named || !counter.takes(entry.key.name.hash)) continue;
        entry.repeats = counter.count(entry.key.name, blockTag(result.keyOf(entry), entry.key));
      }
      return true;
    } catch (const std::bad_alloc&) {
      return false;
    }
  }

  // Whether chunk k ends where the body may go on in the next chunk, and read without anything
  // to say. Between chunks the reading must stand where a chunk starts: outside a comment, a key
  // and a token; the last chunk ends as the body does, without anything the end checks stop at.
  // The 16-bit lists take the chunk's characters here, in the order of their first lookup in the
  // body, unless they would fill up, where the run may stop.
  bool check(std::size_t k) {
    const ChunkResult& result = results_[k];
    const State state = result.end.state;
    if (result.stopped || result.tilde.inside) return false;
    if (k + 1 < chunks_ ? !settlesBetweenChunks(state)
                        : state == State::inKey || state == State::inComment) {
      return false;
    }
    if constexpr (kUnitBytes == 2) {
      for (const char16_t c : result.firstLookedUp) {
        if (!lookedUp_[c]) ++distinct_;
        lookedUp_[c] = true;
      }
      if (!translator_.listsHaveRoomFor(distinct_)) return false;
      for (const char16_t c : result.firstLookedUp) translator_.lookupJapanese(c);
    }
    return true;
  }

  // Files chunk k, once it is checked and counted and all before it are filed.
  bool file(std::size_t k, bool counted) {
    if (k == 0 && !counted) blocks_.expectKeys(starts_.back() / kEntryCharacters);
    ChunkResult& result = results_[k];
    try {
      fileEntries(result, counted);
    } catch (const HeldOutputFull&) {
      return false;
    }
    if (k + ahead_ < chunks_) {
      ChunkResult& later = results_[k + ahead_];
      later.entries = std::move(result.entries);
      later.entries.clear();
      later.keys = std::move(result.keys);
      later.keys.clear();
    }
    if (k + 1 < chunks_) result = ChunkResult{};
    return true;
  }

  // The chunk's entries, with their repeats as counted, or counted by the filing.
  void fileEntries(const ChunkResult& result, bool counted) {
    const std::vector<NotedEntry>& entries = result.entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const NotedEntry& entry = entries[i];
      if (!counted && i + kPrefetchAhead < entries.size()) {
        blocks_.prefetchKey(entries[i + kPrefetchAhead].key);
      }
      blocks_.storePreparedEntry(result.keyOf(entry), entry.key, buffer_,
                                 result.firstByte + entry.textByte, entry.length,
                                 counted ? &entry.repeats : nullptr);
    }
  }

  Diagnostics& diagnostics_;
  Blocks& blocks_;
  Translator& translator_;
  const std::size_t bodyStart_;
  const std::span<const std::uint8_t> body_;
  std::uint8_t* const out_;  // where the chunks write their texts, each over its own stretch
  const TextBuffer& buffer_;
  const ChunkedReader::Plan plan_;
  const std::vector<std::size_t> starts_;  // each chunk's first character, then the body's size
  const std::size_t chunks_;
  const std::size_t ahead_;
  const std::size_t parts_;
  std::vector<ChunkResult> results_;
  std::vector<PartCounter> counters_;  // one for each part, used on its thread only
  std::vector<bool> lookedUp_;         // 16-bit: the characters the filed chunks looked up
  std::size_t distinct_ = 0;
  ChunkPipeline pipeline_;
};

}  // namespace

ChunkedReader::ChunkedReader(Diagnostics& diagnostics, Blocks& blocks, Translator& translator,
                             TildeState& tilde)
    : diagnostics_(diagnostics), blocks_(blocks), translator_(translator), tilde_(tilde) {}

ChunkedReader::Plan ChunkedReader::planFor(std::size_t bodyBytes, std::size_t processors) {
  const std::size_t threads = std::min(processors, kMostThreads);
  if (threads < 2 || bodyBytes < kSmallestBody || bodyBytes > kLargestInput) return Plan{1, 1};
  return Plan{threads,
              std::clamp<std::size_t>(bodyBytes / kChunkBytes, 2, kChunksPerThread * threads)};
}

ChunkedReader::Plan ChunkedReader::planFor(std::size_t bodyBytes) {
  if (bodyBytes < kSmallestBody) return Plan{1, 1};  // without a look at the processors
  return planFor(bodyBytes, usableProcessors());
}

ChunkedReader::Outcome ChunkedReader::read(TextBuffer& buffer, std::size_t bodyStart, bool wide,
                                           Plan plan) {
  if (wide && (translator_.usedCharacters() || translator_.missingCharacters())) {
    // Lookups made before cannot be told from the chunks' own if a chunk gives up.
    SourceReader reader(diagnostics_, blocks_, translator_, tilde_);
    reader.readOn(buffer, bodyStart, wide);
    return Outcome::filed;
  }
  bool filed = false;
  if (wide) {
    filed =
        ChunkedRead<ChunkEncoding<2>>(diagnostics_, blocks_, translator_, buffer, bodyStart, plan)
            .run(tilde_);
  } else {
    filed =
        ChunkedRead<ChunkEncoding<1>>(diagnostics_, blocks_, translator_, buffer, bodyStart, plan)
            .run(tilde_);
  }
  return filed ? Outcome::filed : Outcome::readAgain;
}

}  // namespace tavrix
