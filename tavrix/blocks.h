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
#include "key_array.h"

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
  void sortMissionNames();  // the exchange sort of the merge: ascending byte order
  // Appends without any test; Blocks::addMissionName does the tests.
  void append(std::string_view name);

 private:
  std::vector<std::string> names_;
  // Answers "is this name listed already" without a scan; kept beside names_ in every change.
  std::unordered_map<std::string, std::size_t> firstIndex_;
};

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

 private:
  // addKey with the key's name made already, or none for a key too long to be filed (error 61).
  void fileKey(std::string_view key, const KeyName* name, KeyArray& array, std::uint32_t offset);

  Diagnostics& diagnostics_;
  TextBlock main_;
  KeyArray allKeys_;
  MissionList missions_;
  // Block i belongs to the name in slot i; a deque keeps references valid as blocks are added.
  std::deque<TextBlock> missionBlocks_;
  LongestStrings longest_;
  std::string blockName_;
};

}  // namespace tavrix
