#include "key_array.h"

#include <algorithm>
#include <cstring>

namespace tavrix {
namespace {

constexpr char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// The table of the reflected CRC-32 with polynomial 0xEDB88320.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t value = i;
    for (int bit = 0; bit < 8; ++bit) value = (value & 1) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
    table[i] = value;
  }
  return table;
}
constexpr auto kCrcTable = makeCrcTable();

// Spreads a CRC over the low bits that pick a slot of the name index.
std::size_t spreadHash(std::uint32_t hash) {
  return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >> 32);
}

}  // namespace

std::uint32_t keyHash(std::string_view key) {
  std::uint32_t hash = 0xFFFFFFFFu;
  for (const char c : key) {
    const auto byte = static_cast<std::uint8_t>(upperAscii(c));
    hash = (hash >> 8) ^ kCrcTable[(byte ^ hash) & 0xFFu];
  }
  return hash;
}

std::string_view nameOf(const KeyEntry& entry) {
  const auto* end = std::find(entry.name.begin(), entry.name.end(), '\0');
  return std::string_view(entry.name.data(), static_cast<std::size_t>(end - entry.name.begin()));
}

void upperCaseName(KeyEntry& entry) {
  for (char& c : entry.name) c = upperAscii(c);
}

int compareKeys(const KeyEntry& a, const KeyEntry& b, KeyLayout layout) {
  if (layout == KeyLayout::hashes) return a.hash < b.hash ? -1 : (a.hash > b.hash ? 1 : 0);
  // Names are zero-filled to 16 bytes, so comparing all of them orders like strcmp.
  return std::memcmp(a.name.data(), b.name.data(), a.name.size());
}

// KeyArray

KeyArray::KeyArray(std::size_t capacity) : capacity_(capacity) {}
std::size_t KeyArray::capacity() const { return capacity_; }
std::size_t KeyArray::size() const { return entries_.size(); }
const std::vector<KeyEntry>& KeyArray::entries() const { return entries_; }
std::vector<KeyEntry>& KeyArray::entriesForSort() { return entries_; }

std::size_t KeyArray::countOf(std::string_view name) const {
  if (nameSlots_.empty()) return 0;
  return nameSlots_[findSlot(name, keyHash(name))].count;
}

std::size_t KeyArray::findSlot(std::string_view name, std::uint32_t hash) const {
  const std::size_t mask = nameSlots_.size() - 1;
  // keyHash ignores case, so names differing in case only share a start and are told apart here.
  for (std::size_t i = spreadHash(hash) & mask;; i = (i + 1) & mask) {
    const NameSlot& slot = nameSlots_[i];
    if (slot.count == 0) return i;
    if (slot.hash == hash && nameOf(entries_[slot.first]) == name) return i;
  }
}

void KeyArray::growIndex() {
  std::vector<NameSlot> old = std::move(nameSlots_);
  nameSlots_.assign(std::max<std::size_t>(16, 2 * old.size()), NameSlot{});
  const std::size_t mask = nameSlots_.size() - 1;
  for (const NameSlot& slot : old) {
    if (slot.count == 0) continue;
    std::size_t i = spreadHash(slot.hash) & mask;
    while (nameSlots_[i].count != 0) i = (i + 1) & mask;
    nameSlots_[i] = slot;
  }
}

void KeyArray::addToIndex(std::size_t index) {
  if (2 * (distinctNames_ + 1) > nameSlots_.size()) growIndex();
  const std::string_view name = nameOf(entries_[index]);
  const std::uint32_t hash = keyHash(name);
  NameSlot& slot = nameSlots_[findSlot(name, hash)];
  if (slot.count == 0) {
    slot = NameSlot{hash, static_cast<std::uint32_t>(index), 0};
    ++distinctNames_;
  }
  ++slot.count;
}

void KeyArray::append(const KeyEntry& entry) {
  entries_.push_back(entry);
  addToIndex(entries_.size() - 1);
}

void KeyArray::recountNames() {
  std::fill(nameSlots_.begin(), nameSlots_.end(), NameSlot{});
  distinctNames_ = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) addToIndex(i);
}

void KeyArray::clear() {
  entries_.clear();
  nameSlots_.clear();
  distinctNames_ = 0;
}

}  // namespace tavrix
