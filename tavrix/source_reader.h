// The source format: the list of mission text keys, and the 8-bit and 16-bit readers that file
// every complete entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "blocks.h"
#include "diagnostics.h"
#include "translation.h"

namespace tavrix {

// Reads the list at the very start of `source` (if any) into blocks.missions() through
// addMissionName and returns the byte position where the body starts. The merge uses it too.
std::size_t readMissionList(std::span<const std::uint8_t> source, bool wide,
                            Diagnostics& diagnostics, Blocks& blocks);

// Stops with "There may be more than one table..." when the body begins with a second list.
void checkSecondList(std::span<const std::uint8_t> source, std::size_t bodyStart, bool wide,
                     Diagnostics& diagnostics);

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
