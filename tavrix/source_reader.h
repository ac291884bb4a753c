// The body of a source: the 8-bit and 16-bit readers that file every complete entry, and the "~"
// tokens they follow. The list of mission text keys before the body has a reader of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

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
  // closes the entry before it. A 16-bit body of odd length ignores its last byte.
  void readSource8(std::span<const std::uint8_t> body);
  void readSource16(std::span<const std::uint8_t> body);

 private:
  template <typename Encoding>
  void readBody(Encoding& encoding);

  Diagnostics& diagnostics_;
  Blocks& blocks_;
  Translator& translator_;
  TildeState& tilde_;
  std::u16string text_;  // the text of the current entry, reused from entry to entry
};

}  // namespace tavrix
