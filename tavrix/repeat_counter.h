// The repeats of a compile's keys, counted apart from the filing: for each key in filing order,
// how many keys before it hold its name in the all-keys table and in its own block. A counter
// takes only the names whose hash falls in its part, so that a few can count side by side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "key_array.h"

namespace tavrix {

// A key's repeats as the filing finds them.
struct KeyRepeats {
  std::uint32_t inAll = 0;
  std::uint32_t inBlock = 0;
};

class RepeatCounter {
 public:
  RepeatCounter(std::size_t part, std::size_t parts);

  // Whether names of this hash are this counter's.
  bool takes(std::uint32_t hash) const { return ((std::uint64_t{hash} * parts_) >> 32) == part_; }
  // Makes room for about this many names of its part, so that the index need not grow.
  void expect(std::size_t names);
  // Counts the next key of the name, filed into the block of tag `block` (see blockTag), and
  // answers its repeats.
  KeyRepeats count(const KeyName& name, std::uint64_t block);

 private:
  // The index of the names met: hashes beside the number of their name plus one (0: empty),
  // at most three slots in four taken.
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t name = 0;
  };
  void grow(std::size_t slots);

  std::size_t part_;
  std::size_t parts_;
  std::vector<Slot> slots_;
  std::vector<KeyNameField> names_;
  std::vector<std::uint64_t> firstBlock_;  // by name: the block of its first key
  // By name, for the names met more than once: the blocks of the keys after the first, one for
  // each.
  std::unordered_map<std::uint32_t, std::vector<std::uint64_t>> laterBlocks_;
};

}  // namespace tavrix
