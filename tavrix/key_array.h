// A key array: the keys of one block with their text offsets and hashes, the hash itself, and the
// two orders a sort can use.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tavrix {

// Hashes or names in the key blocks, and the order of a sort.
enum class KeyLayout { hashes, names };

struct KeyEntry {
  std::uint32_t offset = 0;     // twice the index of the text's first unit in its DataArray
  std::array<char, 16> name{};  // the key, then zero bytes; upper-cased before sorting
  std::uint32_t hash = 0;       // keyHash of the key
};

class KeyArray {
 public:
  explicit KeyArray(std::size_t capacity);
  std::size_t capacity() const;
  std::size_t size() const;
  const std::vector<KeyEntry>& entries() const;

  // How many entries hold exactly this name (byte for byte, as the names stand now).
  std::size_t countOf(std::string_view name) const;
  // Appends without any test; Blocks::addKey does the tests. Entries grow as keys arrive.
  void append(const KeyEntry& entry);
  // Gives the entries to a sort; the name counts are taken again from the names afterwards.
  std::vector<KeyEntry>& entriesForSort();
  void recountNames();
  void clear();

 private:
  // One slot per distinct name: where its first entry is and how many entries hold it. An open
  // table at most half full, found by the name's keyHash, so the duplicate question costs no scan.
  struct NameSlot {
    std::uint32_t hash = 0;
    std::uint32_t first = 0;
    std::uint32_t count = 0;  // 0: empty slot
  };
  // The slot holding `name`, or the empty slot where it would go; the table is never full.
  std::size_t findSlot(std::string_view name, std::uint32_t hash) const;
  void addToIndex(std::size_t index);
  void growIndex();

  std::size_t capacity_;
  std::vector<KeyEntry> entries_;
  std::vector<NameSlot> nameSlots_;
  std::size_t distinctNames_ = 0;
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
