/*
 * Finds a key's earlier namesakes through an open-addressed index: the walk from a hash's slot
 * ends at the name, whose recorded blocks give the counts, or at an empty slot, where the name is
 * entered. Room is made before the walk, because growing refills the index and would leave a found
 * slot stale.
 */
#include "repeat_counter.h"

#include <algorithm>

namespace tavrix {
namespace {

std::size_t slotOf(std::uint32_t hash) {
  // Shifting by 32 lets the high bits of the hash reach the low bits that the mask keeps.
  return static_cast<std::size_t>((std::uint64_t{hash} * 0x9E3779B97F4A7C15ull) >> 32);
}

}  // namespace

RepeatCounter::RepeatCounter(std::size_t part, std::size_t parts)
    : part_(part), parts_(std::max<std::size_t>(parts, 1)), slots_(1024) {}

void RepeatCounter::expect(std::size_t names) {
  // Doubling keeps the size a power of two, as the masks need: 1000 names take 1024 slots to 2048.
  std::size_t slots = slots_.size();
  while (4 * names > 3 * slots) slots *= 2;
  if (slots > slots_.size()) grow(slots);
}

void RepeatCounter::grow(std::size_t slots) {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(slots, Slot{});
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.name == 0) continue;
    std::size_t at = slotOf(slot.hash) & mask;
    while (slots_[at].name != 0) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

KeyRepeats RepeatCounter::count(const KeyName& name, std::uint64_t block) {
  if (4 * (names_.size() + 1) > 3 * slots_.size()) grow(2 * slots_.size());
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = slotOf(name.hash) & mask;
  for (; slots_[at].name != 0; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.hash != name.hash || names_[slot.name - 1] != name.field) continue;
    // A name met before: every key of it counts in the table, those of its block in the block.
    const std::uint32_t n = slot.name - 1;
    std::vector<std::uint64_t>& later = laterBlocks_[n];
    // Counted before the push, so a key never counts itself: blocks 7, 9, 7 give the third key
    // inAll 2 and inBlock 1.
    const auto inBlock = static_cast<std::uint32_t>((firstBlock_[n] == block ? 1 : 0) +
                                                    std::count(later.begin(), later.end(), block));
    const KeyRepeats repeats{static_cast<std::uint32_t>(1 + later.size()), inBlock};
    later.push_back(block);
    return repeats;
  }
  slots_[at] = Slot{name.hash, static_cast<std::uint32_t>(names_.size() + 1)};
  names_.push_back(name.field);
  firstBlock_.push_back(block);
  return KeyRepeats{};
}

}  // namespace tavrix
