#include "source_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <string_view>

#include "reading_loop.h"

namespace tavrix {
namespace {

using reading::Body16;
using reading::Body8;
using reading::State;

// The sink of a read of the whole body: entries are filed as they are read, failures stop the
// run, and the listener, if any, is told of every entry.
class FilingSink {
 public:
  FilingSink(Diagnostics& diagnostics, Blocks& blocks, TextBuffer& buffer,
             EntryListener* listener, ReaderPlace& place, std::u16string& listenerText)
      : diagnostics_(diagnostics),
        blocks_(blocks),
        buffer_(buffer),
        listener_(listener),
        place_(place),
        listenerText_(listenerText) {}

  [[noreturn]] void fail(int number, std::optional<std::string_view> key) {
    diagnostics_.raiseErrorAtKey(key, number);
  }
  void keyRead(std::string_view key) { blocks_.expectEntry(key); }
  void entry(std::string_view key, std::size_t textByte, std::size_t length) {
    blocks_.storeStoredEntry(key, buffer_, textByte, length);
  }
  bool listening() const { return listener_ != nullptr; }
  // The listener gets the units written so far: the text up to the zero unit that the filing
  // adds, with any zero unit of its own.
  template <typename Encoding>
  void tell(const Encoding& encoding, const std::uint8_t* out, std::size_t textByte,
            std::size_t endByte, std::size_t character, bool last) {
    listenerText_.clear();
    for (std::size_t at = textByte; at < endByte; at += Encoding::kUnitBytes) {
      listenerText_.push_back(Encoding::get(out + at));
    }
    place_.character = character;
    listener_->entryRead(encoding.key(), listenerText_, place_, last);
  }

 private:
  Diagnostics& diagnostics_;
  Blocks& blocks_;
  TextBuffer& buffer_;
  EntryListener* listener_;
  ReaderPlace& place_;
  std::u16string& listenerText_;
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
    Body16<Translator> encoding(body, translator_, tilde_);
    readBody(encoding, buffer, start);
  } else {
    Body8<Translator> encoding(body, translator_, tilde_);
    readBody(encoding, buffer, start);
  }
}

template <typename Encoding>
void SourceReader::readBody(Encoding& encoding, TextBuffer& buffer, std::size_t start) {
  place_ = ReaderPlace{};
  FilingSink sink(diagnostics_, blocks_, buffer, listener_, place_, listenerText_);
  const reading::LoopEnd end =
      reading::readEntries(encoding, sink, buffer.bytes.data(), 0, start, place_, tilde_);

  // The last entry stays unfiled: no "[" follows it.
  const State settled = end.state == State::inComment ? end.commentReturn : end.state;
  const std::size_t size = encoding.size();
  if (listener_ && settled != State::beforeFirstKey && settled != State::inKey) {
    sink.tell(encoding, buffer.bytes.data(), end.textStart, end.textEnd, size, true);
  }
  // A stop at the end stands at the end.
  auto failAtEnd = [&](int number) {
    place_.character = size;
    sink.fail(number, encoding.lastKey());
  };
  if (tilde_.inside) failAtEnd(78);
  if (end.state == State::inKey) failAtEnd(42);
  if (end.state == State::inComment) failAtEnd(66);
}

}  // namespace tavrix
