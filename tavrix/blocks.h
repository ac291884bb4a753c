// The compile's tables: the main block, one block per mission, the all-keys table, the list of
// mission text keys and the ten longest texts. Capacities are limits; memory grows with the input.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "diagnostics.h"

namespace tavrix {

inline constexpr std::size_t kMainKeys = 12000;
inline constexpr std::size_t kMainUnits = 1048576;
inline constexpr std::size_t kMissionKeys = 3000;
inline constexpr std::size_t kMissionUnits = 98304;
inline constexpr std::size_t kAllKeys = 77500;
inline constexpr std::size_t kMissionSlots = 550;  // so a list holds at most 549 names
inline constexpr std::size_t kMissionNameMax = 7;
inline constexpr std::size_t kKeyMax = 15;
inline constexpr std::size_t kLongestSlots = 10;
inline constexpr std::size_t kLongestMax = 2047;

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

class DataArray {
 public:
  explicit DataArray(std::size_t capacity);
  std::size_t capacity() const;
  std::size_t size() const;  // units used
  const std::vector<char16_t>& units() const;

  // Appends the text and its zero unit without any test; Blocks::addText does the tests.
  void append(std::u16string_view text);
  void clear();

 private:
  std::size_t capacity_;
  std::vector<char16_t> units_;
};

struct TextBlock {
  KeyArray keys;
  DataArray data;
};

struct LongestSlot {
  std::size_t length = 0;  // 0: empty
  std::string key;
  std::u16string text;
};

// The ten longest texts of a compile, in slot order.
using LongestStrings = std::array<LongestSlot, kLongestSlots>;

class MissionList {
 public:
  std::size_t size() const;
  const std::string& operator[](std::size_t index) const;
  std::optional<std::size_t> find(std::string_view name) const;  // exact, first match
  void clear();
  void sortNames();  // the exchange sort of the merge: ascending byte order
  // Appends without any test; Blocks::addMissionName does the tests.
  void append(std::string_view name);

 private:
  std::vector<std::string> names_;
  // Answers "is this name listed already" without a scan; kept beside names_ in every change.
  std::unordered_map<std::string, std::size_t> firstIndex_;
};

// CRC-32/JAMCRC of the key with a to z upper-cased.
std::uint32_t keyHash(std::string_view key);

// The order of two entries: hashes as unsigned numbers, or names byte by byte. Negative, zero or
// positive like strcmp; equal entries are the sort's business (errors 89 and 65).
int compareKeys(const KeyEntry& a, const KeyEntry& b, KeyLayout layout);

class Blocks {
 public:
  explicit Blocks(Diagnostics& diagnostics);

  // Empties every table and the longest-text slots (the start of a compile).
  void reset();

  void addMissionName(std::string_view name);
  void trackLongest(std::string_view key, std::u16string_view text);
  void storeEntry(std::string_view key, std::u16string_view text);
  std::uint32_t addText(std::u16string_view text, DataArray& array);
  void addKey(std::string_view key, KeyArray& array, std::uint32_t offset);

  // Upper-cases and sorts one array; equal hashes stop with 89, equal names with 65.
  void sortKeys(KeyArray& array, KeyLayout layout);
  // main, then allKeys, then each mission's keys in list order.
  void sortAll(KeyLayout layout);

  MissionList& missions();
  TextBlock& mainBlock();
  TextBlock& missionBlock(std::size_t index);
  KeyArray& allKeys();
  const LongestStrings& longest() const;

  void setBlockName(std::string_view name);  // for the capacity messages
  const std::string& blockName() const;
  void setSilentDuplicates(bool silent);  // set only around the character lists' addKey

 private:
  Diagnostics& diagnostics_;
  TextBlock main_;
  KeyArray allKeys_;
  MissionList missions_;
  // Block i belongs to the name in slot i; a deque keeps references valid as blocks are added.
  std::deque<TextBlock> missionBlocks_;
  LongestStrings longest_;
  std::string blockName_;
  bool silentDuplicates_ = false;
};

}  // namespace tavrix
