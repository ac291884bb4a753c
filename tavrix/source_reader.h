// The body of a source: the 8-bit and 16-bit readers that file every complete entry, and the "~"
// tokens they follow. The list of mission text keys before the body has a reader of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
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

class SourceReader {
 public:
  SourceReader(Diagnostics& diagnostics, Blocks& blocks, Translator& translator, TildeState& tilde);

  // Both read a body and file every entry whose next "[" is read: the last key of a body only
  // closes the entry before it. A 16-bit body of odd length ignores its last byte. The texts are
  // filed from a copy of the body.
  void readSource8(std::span<const std::uint8_t> body);
  void readSource16(std::span<const std::uint8_t> body);

  // Reads the body of a whole source from byte `bodyStart` on, as readSource16 when `wide` is
  // set and as readSource8 otherwise. The source becomes the blocks' buffer of the texts: each
  // text is written over the source bytes already read, so the texts take no memory of their own.
  void readSource(std::vector<std::uint8_t> source, std::size_t bodyStart, bool wide);

 private:
  template <typename Encoding>
  void readBody(Encoding& encoding, TextBuffer& buffer, std::size_t start);

  Diagnostics& diagnostics_;
  Blocks& blocks_;
  Translator& translator_;
  TildeState& tilde_;
};

}  // namespace tavrix
