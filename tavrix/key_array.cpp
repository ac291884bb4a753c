#include "key_array.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tavrix {
namespace {

constexpr char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// Eight characters at once: a to z become A to Z, every other byte stays.
constexpr std::uint64_t upperAscii8(std::uint64_t x) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  const std::uint64_t low7 = x & ~kHigh;
  const std::uint64_t fromA = low7 + kOnes * (0x80 - 'a');      // high bit: low 7 bits >= 'a'
  const std::uint64_t pastZ = low7 + kOnes * (0x80 - 'z' - 1);  // high bit: low 7 bits > 'z'
  const std::uint64_t lower = fromA & ~pastZ & ~x & kHigh;
  return x ^ (lower >> 2);  // 0x80 >> 2 is the bit of 0x20 that tells the cases apart
}

// The tables of the reflected CRC-32 with polynomial 0xEDB88320, eight of them: table k gives the
// CRC of a byte followed by k zero bytes, so that eight bytes take one step.
using CrcTable = std::array<std::uint32_t, 256>;
constexpr std::array<CrcTable, 8> makeCrcTables() {
  std::array<CrcTable, 8> tables{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t value = i;
    for (int bit = 0; bit < 8; ++bit) value = (value & 1) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
    tables[0][i] = value;
  }
  for (std::size_t k = 1; k < 8; ++k) {
    for (std::size_t i = 0; i < 256; ++i) {
      tables[k][i] = (tables[k - 1][i] >> 8) ^ tables[0][tables[k - 1][i] & 0xFFu];
    }
  }
  return tables;
}
constexpr auto kCrc = makeCrcTables();

std::uint32_t crcByte(std::uint32_t hash, char c) {
  return (hash >> 8) ^ kCrc[0][(static_cast<std::uint8_t>(c) ^ hash) & 0xFFu];
}

std::uint64_t littleEndian64(const char* bytes) {
  std::uint64_t value;
  std::memcpy(&value, bytes, sizeof value);
  if constexpr (std::endian::native == std::endian::big) {
    std::uint64_t swapped = 0;
    for (int i = 0; i < 8; ++i) swapped = (swapped << 8) | ((value >> (8 * i)) & 0xFF);
    value = swapped;
  }
  return value;
}

std::uint32_t crcWord(std::uint32_t hash, std::uint64_t word) {
  const auto low = static_cast<std::uint32_t>(word) ^ hash;
  const auto high = static_cast<std::uint32_t>(word >> 32);
  return kCrc[7][low & 0xFF] ^ kCrc[6][(low >> 8) & 0xFF] ^ kCrc[5][(low >> 16) & 0xFF] ^
         kCrc[4][low >> 24] ^ kCrc[3][high & 0xFF] ^ kCrc[2][(high >> 8) & 0xFF] ^
         kCrc[1][(high >> 16) & 0xFF] ^ kCrc[0][high >> 24];
}

// Spreads a CRC over the low bits that pick a bucket of the name index.
std::size_t spreadHash(std::uint32_t hash) {
  return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >> 32);
}

}  // namespace

std::uint32_t keyHash(std::string_view key) {
  std::uint32_t hash = 0xFFFFFFFFu;
  std::size_t i = 0;
  for (; i + 8 <= key.size(); i += 8) hash = crcWord(hash, upperAscii8(littleEndian64(&key[i])));
  for (; i < key.size(); ++i) hash = crcByte(hash, upperAscii(key[i]));
  return hash;
}

KeyName makeKeyName(std::string_view key) {
  KeyName name;
  std::size_t left = std::min(key.size(), kKeyNameWidth - 1);
  std::memcpy(name.field.data(), key.data(), left);
  // The upper-cased characters in two words, taken 8, 4, 2 and 1 at a time: at most four steps.
  std::uint64_t word = upperAscii8(littleEndian64(name.field.data()));
  std::uint32_t hash = 0xFFFFFFFFu;
  if (left >= 8) {
    hash = crcWord(hash, word);
    word = upperAscii8(littleEndian64(name.field.data() + 8));
    left -= 8;
  }
  if (left >= 4) {
    const auto x = static_cast<std::uint32_t>(word) ^ hash;
    hash = kCrc[3][x & 0xFF] ^ kCrc[2][(x >> 8) & 0xFF] ^ kCrc[1][(x >> 16) & 0xFF] ^
           kCrc[0][x >> 24];
    word >>= 32;
    left -= 4;
  }
  if (left >= 2) {
    const auto x = static_cast<std::uint32_t>(word & 0xFFFF) ^ hash;
    hash = (hash >> 16) ^ kCrc[1][x & 0xFF] ^ kCrc[0][(x >> 8) & 0xFF];
    word >>= 16;
    left -= 2;
  }
  if (left == 1) hash = crcByte(hash, static_cast<char>(word & 0xFF));
  name.hash = hash;
  return name;
}

std::string_view nameOf(const KeyEntry& entry) {
  // The first zero byte, eight bytes a step: a byte's high bit is left set in `zero` where the
  // byte was zero, and the lowest such bit marks the first (bytes read as little-endian).
  std::size_t length = 0;
  for (; length < kKeyNameWidth; length += 8) {
    const std::uint64_t word = littleEndian64(entry.name.data() + length);
    const std::uint64_t zero = (word - 0x0101010101010101ull) & ~word & 0x8080808080808080ull;
    if (zero != 0) return std::string_view(entry.name.data(), length + std::countr_zero(zero) / 8);
  }
  return std::string_view(entry.name.data(), kKeyNameWidth);
}

void upperCaseName(KeyEntry& entry) {
  for (std::size_t i = 0; i < kKeyNameWidth; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, entry.name.data() + i, sizeof word);
    word = upperAscii8(word);  // bytewise, so the order of the bytes in the word does not matter
    std::memcpy(entry.name.data() + i, &word, sizeof word);
  }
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

std::vector<KeyEntry>& KeyArray::entriesForSort() {
  // The sort moves entries and upper-cases names: the index is made again if it is needed.
  indexCurrent_ = false;
  buckets_ = {};
  repeats_ = {};
  distinctNames_ = 0;
  return entries_;
}

std::size_t KeyArray::countOf(std::string_view name) {
  if (name.size() >= kKeyNameWidth) return 0;  // no entry holds a name this long
  return countOf(makeKeyName(name));
}

std::size_t KeyArray::countOf(const KeyName& name) {
  makeIndexCurrent();
  if (buckets_.empty()) return 0;
  const Slot& slot = findSlot(name.field, name.hash);
  if (slot.entry == 0) return 0;
  const auto repeated = repeats_.find(slot.entry - 1);
  return 1 + (repeated == repeats_.end() ? 0 : repeated->second);
}

KeyArray::Slot& KeyArray::findSlot(const KeyNameField& name, std::uint32_t hash) {
  const std::size_t mask = buckets_.size() - 1;
  // keyHash ignores case, so names differing in case only share a hash and are told apart here.
  for (std::size_t b = spreadHash(hash) & mask;; b = (b + 1) & mask) {
    for (Slot& slot : buckets_[b].slots) {
      if (slot.entry == 0) return slot;
      if (slot.hash == hash && entries_[slot.entry - 1].name == name) return slot;
    }
  }
}

void KeyArray::growIndex(std::size_t buckets) {
  std::vector<Bucket> old = std::move(buckets_);
  buckets_.assign(buckets, Bucket{});
  const std::size_t mask = buckets_.size() - 1;
  for (const Bucket& bucket : old) {
    for (const Slot& slot : bucket.slots) {
      if (slot.entry == 0) continue;
      // Names in the index are distinct: the first empty slot from the name's bucket on.
      for (std::size_t b = spreadHash(slot.hash) & mask;; b = (b + 1) & mask) {
        auto empty = std::find_if(buckets_[b].slots.begin(), buckets_[b].slots.end(),
                                  [](const Slot& s) { return s.entry == 0; });
        if (empty == buckets_[b].slots.end()) continue;
        *empty = slot;
        break;
      }
    }
  }
}

bool KeyArray::indexHasRoom(std::size_t names, std::size_t buckets) {
  return 4 * names <= 3 * buckets * kSlotsPerBucket;
}

void KeyArray::addToIndex(std::size_t index) {
  if (!indexHasRoom(distinctNames_ + 1, buckets_.size())) {
    growIndex(std::max<std::size_t>(2, 2 * buckets_.size()));
  }
  const KeyEntry& entry = entries_[index];
  Slot& slot = findSlot(entry.name, entry.hash);
  if (slot.entry == 0) {
    slot = Slot{entry.hash, static_cast<std::uint32_t>(index + 1)};
    ++distinctNames_;
  } else {
    ++repeats_[slot.entry - 1];
  }
}

void KeyArray::makeIndexCurrent() {
  if (indexCurrent_) return;
  indexCurrent_ = true;
  for (std::size_t i = 0; i < entries_.size(); ++i) addToIndex(i);
}

void KeyArray::append(const KeyEntry& entry) {
  makeIndexCurrent();
  entries_.push_back(entry);
  addToIndex(entries_.size() - 1);
}

void KeyArray::appendUncounted(const KeyEntry& entry) {
  if (indexCurrent_ && distinctNames_ > 0) {
    append(entry);  // the index has been asked for: it stays current
    return;
  }
  indexCurrent_ = false;
  entries_.push_back(entry);
}

void KeyArray::reserve(std::size_t entries) { entries_.reserve(std::min(entries, capacity_)); }

void KeyArray::clear() {
  entries_.clear();
  buckets_ = {};
  repeats_ = {};
  distinctNames_ = 0;
  indexCurrent_ = true;
}

}  // namespace tavrix
