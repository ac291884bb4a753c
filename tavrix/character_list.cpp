/*
 * Each addition goes into both a bitmap and a vector, so the ascending list comes from scanning
 * the bitmap, without a sort.
 */
#include "character_list.h"

#include <bit>

namespace tavrix {

void CharacterList::add(char16_t character) {
  listed_[character / 64] |= std::uint64_t{1} << (character % 64);
  // A repeat would leave the bitmap unchanged but lengthen this vector.
  characters_.push_back(character);
}

const std::vector<char16_t>& CharacterList::characters() const { return characters_; }

std::vector<char16_t> CharacterList::ascending() const {
  std::vector<char16_t> codes;
  codes.reserve(characters_.size());
  for (std::size_t word = 0; word < listed_.size(); ++word) {
    // Each round clears the lowest set bit: word 1 holding binary 101 gives 64, then 66.
    for (std::uint64_t bits = listed_[word]; bits != 0; bits &= bits - 1) {
      codes.push_back(static_cast<char16_t>(64 * word + std::countr_zero(bits)));
    }
  }
  return codes;
}

}  // namespace tavrix
