/*
 * Keeps the references to all keys in order and manages the hash index over their distinct names,
 * which the header's templates search and fill. While indexCurrent_ is false the index holds no
 * names, and the next countOf or append fills it again from refs_. The capacity only caps
 * reservations here.
 */
#include "all_keys.h"

#include <utility>

namespace tavrix {

AllKeys::AllKeys(std::size_t capacity) : capacity_(capacity) {}
std::size_t AllKeys::capacity() const { return capacity_; }
std::size_t AllKeys::size() const { return refs_.size(); }
const std::vector<EntryRef>& AllKeys::refs() const { return refs_; }

std::size_t AllKeys::bucketOf(std::uint32_t hash) {
  // Spreads a CRC over the low bits that pick a bucket.
  return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >> 32);
}

// The count must be a power of two for the mask to work; callers start at 2 and double. Slots move
// with their stored hashes, so no entry is resolved.
void AllKeys::growIndex(std::size_t buckets) {
  std::vector<Bucket> old = std::move(buckets_);
  buckets_.assign(buckets, Bucket{});
  const std::size_t mask = buckets_.size() - 1;
  for (const Bucket& bucket : old) {
    for (const Slot& slot : bucket.slots) {
      if (slot.ref == 0) continue;
      // Names in the index are distinct: the first empty slot from the name's bucket on.
      for (std::size_t b = bucketOf(slot.hash) & mask;; b = (b + 1) & mask) {
        auto empty = std::find_if(buckets_[b].slots.begin(), buckets_[b].slots.end(),
                                  [](const Slot& s) { return s.ref == 0; });
        // A full bucket passes the name on to the next, wrapping round: the path findSlot follows.
        if (empty == buckets_[b].slots.end()) continue;
        *empty = slot;
        break;
      }
    }
  }
}

// Two buckets have 16 slots and take 12 names (48 <= 48); a 13th needs four buckets.
bool AllKeys::indexHasRoom(std::size_t names, std::size_t buckets) {
  return 4 * names <= 3 * buckets * kSlotsPerBucket;
}

void AllKeys::replaceRefs(std::vector<EntryRef> refs) {
  refs_ = std::move(refs);
  indexCurrent_ = false;
  buckets_ = {};
  repeats_ = {};
  distinctNames_ = 0;
}

void AllKeys::appendUnindexed(EntryRef ref) {
  // An index that is not current has no names to drop.
  if (indexCurrent_) {
    buckets_ = {};
    repeats_ = {};
    distinctNames_ = 0;
    indexCurrent_ = false;
  }
  refs_.push_back(ref);
}

void AllKeys::reserve(std::size_t keys) { refs_.reserve(std::min(keys, capacity_)); }

void AllKeys::prefetch(std::uint32_t hash) const {
  // Without buckets the mask would wrap to all ones.
  if (buckets_.empty()) return;
  __builtin_prefetch(&buckets_[bucketOf(hash) & (buckets_.size() - 1)]);
}

void AllKeys::reserveNames(std::size_t names) {
  names = std::min(names, capacity_);
  std::size_t buckets = std::max<std::size_t>(2, buckets_.size());
  while (!indexHasRoom(names, buckets)) buckets *= 2;
  if (buckets > buckets_.size()) growIndex(buckets);
}

void AllKeys::clear() {
  refs_.clear();
  buckets_ = {};
  repeats_ = {};
  distinctNames_ = 0;
  // An empty index matches an empty table, so nothing needs rebuilding.
  indexCurrent_ = true;
}

}  // namespace tavrix
