// A key array: the keys of one block with their text offsets and hashes, the hash itself, and the
// two orders a sort can use.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavrix {

// Hashes or names in the key blocks, and the order of a sort.
enum class KeyLayout { hashes, names };

inline constexpr std::size_t kKeyNameWidth = 16;

using KeyNameField = std::array<char, kKeyNameWidth>;

struct KeyEntry {
  std::uint32_t offset = 0;  // twice the index of the text's first unit in its DataArray
  KeyNameField name{};       // the key, then zero bytes; upper-cased before sorting
  std::uint32_t hash = 0;    // keyHash of the key
};

// A key of at most 15 characters as it is filed: its name field (the characters as written, then
// zero bytes) and its hash, made in one pass over the characters.
struct KeyName {
  KeyNameField field{};
  std::uint32_t hash = 0;
};
KeyName makeKeyName(std::string_view key);  // key.size() <= 15

class KeyArray {
 public:
  explicit KeyArray(std::size_t capacity);
  std::size_t capacity() const;
  std::size_t size() const;
  const std::vector<KeyEntry>& entries() const;

  // How many entries hold exactly this name (byte for byte, as the names stand now).
  std::size_t countOf(std::string_view name);
  std::size_t countOf(const KeyName& name);
  // Appends without any test; Blocks::addKey does the tests. Entries grow as keys arrive.
  void append(const KeyEntry& entry);
  // append for an array that is seldom asked: the name index is made when countOf is first
  // asked, and kept from then on.
  void appendUncounted(const KeyEntry& entry);
  void reserve(std::size_t entries);
  // Gives the entries to a sort; the name index is made again from the names as they stand once
  // it is asked again.
  std::vector<KeyEntry>& entriesForSort();
  void clear();

 private:
  // The index of distinct names: buckets of one cache line, each holding the hashes of up to
  // eight names and where their first entries are, so that a question reads one line and
  // compares a name only where the hash matches. At most three slots in four are taken.
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t entry = 0;  // index of the name's first entry plus one; 0: empty
  };
  static constexpr std::size_t kSlotsPerBucket = 8;
  struct alignas(64) Bucket {
    std::array<Slot, kSlotsPerBucket> slots;
  };

  // The slot holding the name, or the empty slot where it would go; the index is never full.
  Slot& findSlot(const KeyNameField& name, std::uint32_t hash);
  void addToIndex(std::size_t index);
  void growIndex(std::size_t buckets);
  static bool indexHasRoom(std::size_t names, std::size_t buckets);
  void makeIndexCurrent();

  std::size_t capacity_;
  std::vector<KeyEntry> entries_;
  std::vector<Bucket> buckets_;
  std::size_t distinctNames_ = 0;
  // Entries beyond the first of each repeated name, by the index of its first entry.
  std::unordered_map<std::uint32_t, std::uint32_t> repeats_;
  bool indexCurrent_ = true;
};

// The name field up to its first zero byte.
std::string_view nameOf(const KeyEntry& entry);

// Turns a to z into A to Z in all 16 bytes of the name field.
void upperCaseName(KeyEntry& entry);

// CRC-32/JAMCRC of the key with a to z upper-cased.
std::uint32_t keyHash(std::string_view key);

// The order of two entries: hashes as unsigned numbers, or names byte by byte. Negative, zero or
// positive like strcmp; equal entries are the sort's business (errors 89 and 65).
int compareKeys(const KeyEntry& a, const KeyEntry& b, KeyLayout layout);

}  // namespace tavrix
