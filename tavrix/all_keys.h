// The all-keys table: every key of a compile, whatever its block, for the duplicate question
// and the sort that finds keys repeated across blocks. It holds no entries of its own: each key
// is a 32-bit reference to its entry in its block, which the caller resolves.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "key_array.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavrix {

// A block's number (0 for main, 1 on for the missions in list order) and an entry's position in
// that block's key array, in one number.
using EntryRef = std::uint32_t;
inline constexpr int kEntryPositionBits = 16;
constexpr EntryRef makeEntryRef(std::size_t block, std::size_t position) {
  return static_cast<EntryRef>((block << kEntryPositionBits) | position);
}
constexpr std::size_t blockOfRef(EntryRef ref) { return ref >> kEntryPositionBits; }
constexpr std::size_t positionOfRef(EntryRef ref) {
  return ref & ((EntryRef{1} << kEntryPositionBits) - 1);
}

class AllKeys {
 public:
  explicit AllKeys(std::size_t capacity);
  std::size_t capacity() const;
  std::size_t size() const;
  // The keys in filing order, or in sorted order once the sort has put them there.
  const std::vector<EntryRef>& refs() const;

  // How many keys hold exactly this name (byte for byte, as the names stand now). `entryOf`
  // turns a reference into the KeyEntry it names.
  template <typename EntryOf>
  std::size_t countOf(const KeyName& name, EntryOf&& entryOf) {
    makeIndexCurrent(entryOf);
    if (buckets_.empty()) return 0;
    const Slot& slot = findSlot(name.field, name.hash, entryOf);
    if (slot.ref == 0) return 0;
    const auto repeated = repeats_.find(slot.ref);
    return 1 + (repeated == repeats_.end() ? 0 : repeated->second);
  }

  // Appends a key whose entry is already in its block; Blocks does the tests.
  template <typename EntryOf>
  void append(EntryRef ref, const KeyName& name, EntryOf&& entryOf) {
    makeIndexCurrent(entryOf);
    refs_.push_back(ref);
    addToIndex(ref, name.field, name.hash, entryOf);
  }

  // Appends a key whose repeats are counted elsewhere: the index is made again from the names
  // once it is asked.
  void appendUnindexed(EntryRef ref);

  // Replaces the keys by the same keys in a new order or at new places (after a sort); the index
  // is made again from the names as they stand once it is asked again.
  void replaceRefs(std::vector<EntryRef> refs);
  void reserve(std::size_t keys);
  // Starts to load the part of the index that a question about this hash reads.
  void prefetch(std::uint32_t hash) const;
  // Makes room in the index for this many distinct names, so that it need not grow.
  void reserveNames(std::size_t names);
  void clear();

 private:
  // The index of distinct names: buckets of one cache line, each holding the hashes of up to
  // eight names and the reference of their first keys plus one, so that a question reads one
  // line and compares a name only where the hash matches. At most three slots in four are taken.
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t ref = 0;  // the first key's reference plus one; 0: empty
  };
  static constexpr std::size_t kSlotsPerBucket = 8;
  struct alignas(64) Bucket {
    std::array<Slot, kSlotsPerBucket> slots;
  };

  // The slot holding the name, or the empty slot where it would go; the index is never full.
  // Slots are taken in order within a bucket, so the first empty one ends the search.
  template <typename EntryOf>
  Slot& findSlot(const KeyNameField& name, std::uint32_t hash, EntryOf& entryOf) {
    const std::size_t mask = buckets_.size() - 1;
    // keyHash ignores case, so names differing in case only share a hash and are told apart here.
    for (std::size_t b = bucketOf(hash) & mask;; b = (b + 1) & mask) {
      Bucket& bucket = buckets_[b];
#if defined(__SSE2__)
      // All eight slots in four comparisons: bit 2i says slot i holds the hash, bit 2i + 1 that
      // it is empty; only hashes of the slots before the first empty one count, in their order.
      // An empty slot holds hash 0, so its own hash bit must not count.
      const __m128i wanted = _mm_set_epi32(0, static_cast<int>(hash), 0, static_cast<int>(hash));
      unsigned bits = 0;
      for (unsigned pair = 0; pair < kSlotsPerBucket / 2; ++pair) {
        const __m128i slots =
            _mm_load_si128(reinterpret_cast<const __m128i*>(bucket.slots.data() + 2 * pair));
        const int equal = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(slots, wanted)));
        bits |= static_cast<unsigned>(equal) << (4 * pair);
      }
      const unsigned empty = bits & 0xAAAAu;
      const unsigned firstEmptyHash = (empty & (0u - empty)) >> 1;
      unsigned matches = bits & 0x5555u & (firstEmptyHash - 1u);
      for (; matches != 0; matches &= matches - 1) {
        Slot& slot = bucket.slots[static_cast<std::size_t>(std::countr_zero(matches)) / 2];
        if (entryOf(slot.ref - 1).name == name) return slot;
      }
      if (empty != 0) return bucket.slots[static_cast<std::size_t>(std::countr_zero(empty)) / 2];
#else
      for (Slot& slot : bucket.slots) {
        if (slot.ref == 0) return slot;
        if (slot.hash == hash && entryOf(slot.ref - 1).name == name) return slot;
      }
#endif
    }
  }

  template <typename EntryOf>
  void addToIndex(EntryRef ref, const KeyNameField& name, std::uint32_t hash, EntryOf& entryOf) {
    if (!indexHasRoom(distinctNames_ + 1, buckets_.size())) {
      growIndex(std::max<std::size_t>(2, 2 * buckets_.size()));
    }
    Slot& slot = findSlot(name, hash, entryOf);
    if (slot.ref == 0) {
      slot = Slot{hash, ref + 1};
      ++distinctNames_;
    } else {
      ++repeats_[slot.ref];
    }
  }

  template <typename EntryOf>
  void makeIndexCurrent(EntryOf& entryOf) {
    if (indexCurrent_) return;
    indexCurrent_ = true;
    for (const EntryRef ref : refs_) {
      const KeyEntry& entry = entryOf(ref);
      addToIndex(ref, entry.name, entry.hash, entryOf);
    }
  }

  static std::size_t bucketOf(std::uint32_t hash);
  void growIndex(std::size_t buckets);
  static bool indexHasRoom(std::size_t names, std::size_t buckets);

  std::size_t capacity_;
  std::vector<EntryRef> refs_;
  std::vector<Bucket> buckets_;
  std::size_t distinctNames_ = 0;
  // Keys beyond the first of each repeated name, by the first key's slot value.
  std::unordered_map<std::uint32_t, std::uint32_t> repeats_;
  bool indexCurrent_ = true;
};

}  // namespace tavrix
