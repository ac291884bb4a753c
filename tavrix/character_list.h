// The characters that a 16-bit run looks up, and those the metrics lack: each listed once, in the
// order of first use, up to a capacity.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tavrix {

class CharacterList {
 public:
  explicit CharacterList(std::size_t capacity) : capacity_(capacity) {}
  std::size_t capacity() const { return capacity_; }
  std::size_t size() const { return characters_.size(); }
  bool contains(char16_t character) const {
    return (listed_[character / 64] >> (character % 64)) & 1u;
  }
  // Appends without any test; the translator tests the capacity and the repeat first.
  void add(char16_t character);
  const std::vector<char16_t>& characters() const;  // in the order of first use
  std::vector<char16_t> ascending() const;          // by code, as the range files list them

 private:
  std::size_t capacity_;
  std::array<std::uint64_t, 0x10000 / 64> listed_{};  // one bit per character
  std::vector<char16_t> characters_;
};

}  // namespace tavrix
