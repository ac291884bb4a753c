// The reading loop of a source's body, for either encoding and either way of reading: the
// whole body at once, filing as it goes, or a chunk of it on a thread that notes its entries for
// a filing afterwards. What it files, and what happens where it fails, is the sink's business.
//
// A sink has:
//   [[noreturn]] void fail(int number, std::optional<std::string_view> key)
//   void keyRead(std::string_view key)       at the "]" of a key
//   void entry(std::string_view key, std::size_t textByte, std::size_t length)
//                                            at the "[" that completes the entry, its zero unit
//                                            written already; a key without text has none
//   bool listening() const
//   void tell(const Encoding&, const std::uint8_t* out, std::size_t textByte,
//             std::size_t endByte, std::size_t character, bool last)
//                                            the listener's view of an entry, when listening
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>

#include "body_encoding.h"
#include "source_reader.h"

namespace tavrix::reading {

enum class State { beforeFirstKey, inKey, afterKey, inText, afterSpace, inComment };

// Where a loop stopped at the end of what it was given: its state, the state a comment was
// entered from, and the text of the entry it leaves unfiled (no "[" follows it), in bytes.
struct LoopEnd {
  State state = State::beforeFirstKey;
  State commentReturn = State::beforeFirstKey;
  std::size_t textStart = 0;
  std::size_t textEnd = 0;
  std::size_t firstZero = kNone;  // units of that text before its first zero unit
};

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

// Completes the entry whose text stands from byte `textStart` to `textEnd`: the text ends at its
// first zero unit (`firstZero` units in, kNone for none), which is written behind it, and the
// sink files it; a key without text is dropped. Answers where the next entry's text begins.
template <typename Encoding, typename Sink>
std::size_t completeEntry(const Encoding& encoding, Sink& sink, std::uint8_t* const out,
                          std::size_t textStart, std::size_t textEnd, std::size_t firstZero) {
  constexpr std::size_t unitBytes = Encoding::kUnitBytes;
  const std::size_t units = (textEnd - textStart) / unitBytes;
  if (units == 0) return textStart;
  const std::size_t length = std::min(units, firstZero);
  Encoding::put(out + textStart + length * unitBytes, 0);
  sink.entry(encoding.key(), textStart, length);
  return textStart + (length + 1) * unitBytes;
}

// Reads the characters of `encoding` from `first` to its end, in the state before the first key,
// writing the texts to `out` from byte `firstByte` on. The text of an entry is written over the
// source from where the entry before it ended: each unit stands for at least one character read,
// and the "[" and "]" of its key make room for its zero unit, so the writing never overtakes the
// reading.
template <typename Encoding, typename Sink>
LoopEnd readEntries(Encoding& encoding, Sink& sink, std::uint8_t* const out, std::size_t first,
                    std::size_t firstByte, ReaderPlace& place, TildeState& tilde) {
  constexpr std::size_t unitBytes = Encoding::kUnitBytes;
  std::size_t textStart = firstByte;  // byte where the current text begins
  std::size_t textEnd = firstByte;    // byte behind its last unit
  std::size_t firstZero = kNone;      // units of the text before its first zero unit
  auto put = [&](char16_t unit) {
    if (unit == 0 && firstZero == kNone) firstZero = (textEnd - textStart) / unitBytes;
    Encoding::put(out + textEnd, unit);
    textEnd += unitBytes;
  };

  std::size_t i = first;
  const PlaceOnStop placeOnStop(place, i);
  auto fail = [&](int number) { sink.fail(number, encoding.lastKey()); };
  auto tildeCheck = [&]() {
    if (tilde.inside) fail(78);
  };

  State state = State::beforeFirstKey;
  State commentReturn = State::beforeFirstKey;  // the state a comment was entered from
  auto enterComment = [&]() {
    place.commentStart = i;
    commentReturn = state;
    state = State::inComment;
  };
  auto beginKey = [&](std::size_t bracket) {
    tildeCheck();
    encoding.beginKey(bracket + 1);
    place.keyStart = bracket + 1;
    place.textStart = bracket + 1;
    textStart = textEnd;
    firstZero = kNone;
    state = State::inKey;
  };
  // The "[" of the next key completes the entry before it.
  auto newEntry = [&](std::size_t bracket) {
    if (sink.listening()) sink.tell(encoding, out, textStart, textEnd, bracket, false);
    textEnd = completeEntry(encoding, sink, out, textStart, textEnd, firstZero);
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
          sink.keyRead(encoding.key());
          state = State::afterKey;
        } else if (c == u'}') {
          fail(68);
        } else {
          sink.fail(79, std::nullopt);  // a 16-bit character above 0xFF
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
          if (state == State::afterKey) place.textStart = i;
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
  return LoopEnd{state, commentReturn, textStart, textEnd, firstZero};
}

}  // namespace tavrix::reading
