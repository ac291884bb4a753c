// The body of a source: the 8-bit and 16-bit readers that file every complete entry, and the "~"
// tokens they follow. The list of mission text keys before the body has a reader of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "blocks.h"
#include "diagnostics.h"
#include "mission_list_reader.h"
#include "translation.h"

namespace tavrix {

// The "~" state, kept across the run (set to outside by the compile).
struct TildeState {
  bool inside = false;
  std::size_t count = 0;
};

// Follows "~" tokens: a "~" enters or leaves one, any other character inside adds to the count.
// Answers whether the character lies outside every token and so is to be translated.
bool trackTilde(TildeState& tilde, char16_t character);

// Where the reader stands, for tools that point at an entry or at a problem. Positions count the
// characters of the body: bytes of an 8-bit body, units of a 16-bit one.
struct ReaderPlace {
  // Where reading stopped (the body's size at its end), or the "[" that completes an entry.
  std::size_t character = 0;
  std::size_t keyStart = 0;      // the first character behind the current key's "["
  std::size_t textStart = 0;     // the first character of the current text
  std::size_t commentStart = 0;  // the "{" of the comment read last
};

// Told of every entry whose key is complete, before it is filed: at the "[" of the next key, and
// for the last entry (`last`) at the end of the body. An entry without text is not filed.
class EntryListener {
 public:
  virtual ~EntryListener() = default;
  virtual void entryRead(std::string_view key, std::u16string_view text, const ReaderPlace& place,
                         bool last) = 0;
};

class SourceReader {
 public:
  SourceReader(Diagnostics& diagnostics, Blocks& blocks, Translator& translator, TildeState& tilde);

  // None by default; the listener must outlive the reads.
  void setListener(EntryListener* listener) { listener_ = listener; }
  // Where the last read stands, also after it stopped.
  const ReaderPlace& place() const { return place_; }

  // Both read a body and file every entry whose next "[" is read: the last key of a body only
  // closes the entry before it. A 16-bit body of odd length ignores its last byte. The texts are
  // filed from a copy of the body.
  void readSource8(std::span<const std::uint8_t> body);
  void readSource16(std::span<const std::uint8_t> body);

  // Reads the body of a whole source from byte `bodyStart` on, as readSource16 when `wide` is
  // set and as readSource8 otherwise. The source becomes the blocks' buffer of the texts: each
  // text is written over the source bytes already read, so the texts take no memory of their own.
  // The places count the characters of the body, from `bodyStart` on.
  void readSource(std::vector<std::uint8_t> source, std::size_t bodyStart, bool wide);

  // Hands a copy of the body to the blocks as a buffer of texts, for readOn; error 83 when there
  // is no memory for it.
  TextBuffer& adoptCopy(std::span<const std::uint8_t> body, bool wide);
  // readSource on a buffer that the blocks hold already, from byte `start` on. The bytes from
  // `start` on must still be the source's own. After a read that stopped they are, from where it
  // stopped on: a read writes its texts only behind the place it has reached, so a read that
  // goes on there needs no copy of its own.
  void readOn(TextBuffer& buffer, std::size_t start, bool wide);

 private:
  template <typename Encoding>
  void readBody(Encoding& encoding, TextBuffer& buffer, std::size_t start);

  Diagnostics& diagnostics_;
  Blocks& blocks_;
  Translator& translator_;
  TildeState& tilde_;
  EntryListener* listener_ = nullptr;
  ReaderPlace place_;
  std::u16string listenerText_;  // a text handed to the listener, in units of 16 bits
};

}  // namespace tavrix
