#include "blocks.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

namespace tavrix {
namespace {

// "key : %s\n" is echoed only for keys shorter than this before error 61.
constexpr std::size_t kEchoedLongKeyMax = 248;
// The text of one entry must stay below this many units.
constexpr std::size_t kLongTextLimit = kLongestMax + 1;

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

// Units before the first zero unit: texts are zero-terminated inside the compiler.
std::u16string_view untilZero(std::u16string_view text) {
  return text.substr(0, std::min(text.find(u'\0'), text.size()));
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

// DataArray

DataArray::DataArray(std::size_t capacity) : capacity_(capacity) {}
std::size_t DataArray::capacity() const { return capacity_; }
std::size_t DataArray::size() const { return units_.size(); }
const std::vector<char16_t>& DataArray::units() const { return units_; }

void DataArray::append(std::u16string_view text) {
  units_.insert(units_.end(), text.begin(), text.end());
  units_.push_back(u'\0');
}

void DataArray::clear() { units_.clear(); }

// MissionList

std::size_t MissionList::size() const { return names_.size(); }
const std::string& MissionList::operator[](std::size_t index) const { return names_.at(index); }

std::optional<std::size_t> MissionList::find(std::string_view name) const {
  const auto found = firstIndex_.find(std::string(name));
  if (found == firstIndex_.end()) return std::nullopt;
  return found->second;
}

void MissionList::clear() {
  names_.clear();
  firstIndex_.clear();
}

void MissionList::append(std::string_view name) {
  firstIndex_.try_emplace(std::string(name), names_.size());
  names_.emplace_back(name);
}

void MissionList::sortNames() {
  // The exchange sort the merge has always used; at most 549 names, so its square is small.
  for (std::size_t i = 0; i < names_.size(); ++i) {
    for (std::size_t j = i + 1; j < names_.size(); ++j) {
      if (names_[i].compare(names_[j]) > 0) std::swap(names_[i], names_[j]);
    }
  }
  firstIndex_.clear();
  for (std::size_t i = 0; i < names_.size(); ++i) firstIndex_.try_emplace(names_[i], i);
}

// Blocks

Blocks::Blocks(Diagnostics& diagnostics)
    : diagnostics_(diagnostics),
      main_{KeyArray(kMainKeys), DataArray(kMainUnits)},
      allKeys_(kAllKeys) {}

void Blocks::reset() {
  main_.keys.clear();
  main_.data.clear();
  allKeys_.clear();
  missions_.clear();
  missionBlocks_.clear();
  longest_ = {};
  blockName_.clear();
  silentDuplicates_ = false;
}

MissionList& Blocks::missions() { return missions_; }
TextBlock& Blocks::mainBlock() { return main_; }
TextBlock& Blocks::missionBlock(std::size_t index) {
  if (index >= missions_.size()) throw std::out_of_range("no mission in this slot");
  // A name appended to the list directly gets its block on first use.
  while (missionBlocks_.size() <= index) {
    missionBlocks_.push_back(TextBlock{KeyArray(kMissionKeys), DataArray(kMissionUnits)});
  }
  return missionBlocks_[index];
}
KeyArray& Blocks::allKeys() { return allKeys_; }
const LongestStrings& Blocks::longest() const { return longest_; }
void Blocks::setBlockName(std::string_view name) { blockName_ = name; }
const std::string& Blocks::blockName() const { return blockName_; }
void Blocks::setSilentDuplicates(bool silent) { silentDuplicates_ = silent; }

void Blocks::addMissionName(std::string_view name) {
  if (name.size() > kMissionNameMax) {
    diagnostics_.echo("Mission name is too long");
    diagnostics_.raiseError(71);
  }
  if (missions_.find(name)) {
    diagnostics_.print(format("**** %.*s occurs twice in the list of mission text keys",
                              static_cast<int>(name.size()), name.data()));
    diagnostics_.stop();
  }
  missions_.append(name);
  if (missions_.size() >= kMissionSlots) {
    diagnostics_.print(format("**** Too many entries in the list of mission text keys %d",
                              static_cast<int>(kMissionSlots)));
    diagnostics_.stop();
  }
  // Each listed name gets an empty block of its own, also when the list was cleared and read again.
  const std::size_t slot = missions_.size() - 1;
  if (slot < missionBlocks_.size()) {
    missionBlocks_[slot] = TextBlock{KeyArray(kMissionKeys), DataArray(kMissionUnits)};
  } else {
    missionBlocks_.push_back(TextBlock{KeyArray(kMissionKeys), DataArray(kMissionUnits)});
  }
}

void Blocks::trackLongest(std::string_view key, std::u16string_view text) {
  text = untilZero(text);
  const std::size_t n = text.size();
  // The first of the shortest slots gives way.
  auto shortest = std::min_element(
      longest_.begin(), longest_.end(),
      [](const LongestSlot& a, const LongestSlot& b) { return a.length < b.length; });
  if (n <= shortest->length) return;
  if (n >= kLongTextLimit) diagnostics_.raiseErrorAtKey(key, 88);
  shortest->length = n;
  shortest->key = key;
  shortest->text = text;
}

std::uint32_t Blocks::addText(std::u16string_view text, DataArray& array) {
  text = untilZero(text);
  if (array.size() + text.size() >= array.capacity()) {
    diagnostics_.print(format("**** Max memory for text = %d blockname = %s \n",
                              static_cast<int>(array.capacity()), blockName_.c_str()));
    diagnostics_.raiseError(63);
  }
  const auto offset = static_cast<std::uint32_t>(2 * array.size());
  try {
    array.append(text);
  } catch (const std::bad_alloc&) {
    diagnostics_.raiseError(82);
  }
  return offset;
}

void Blocks::addKey(std::string_view key, KeyArray& array, std::uint32_t offset) {
  // Keys are zero-terminated inside the compiler: a zero byte ends one.
  key = key.substr(0, std::min(key.find('\0'), key.size()));
  if (array.size() >= array.capacity()) {
    diagnostics_.print(format("**** Max number of keys = %d blockname = %s \n",
                              static_cast<int>(array.capacity()), blockName_.c_str()));
    diagnostics_.raiseError(62);
  }
  // One line per earlier entry of the same name, as a scan of the array would print them.
  const std::size_t repeats = array.countOf(key);
  if (repeats > 0) {
    if (silentDuplicates_) return;
    const std::string line = "Duplicate key : " + std::string(key) + "\n";
    for (std::size_t i = 0; i < repeats; ++i) diagnostics_.echo(line);
  }
  KeyEntry entry;
  entry.offset = offset;
  if (key.size() > kKeyMax) {
    if (key.size() < kEchoedLongKeyMax) diagnostics_.echo("key : " + std::string(key) + "\n");
    diagnostics_.raiseError(61);
  }
  std::copy(key.begin(), key.end(), entry.name.begin());
  entry.hash = keyHash(key);
  try {
    array.append(entry);
  } catch (const std::bad_alloc&) {
    diagnostics_.raiseError(81);
  }
}

void Blocks::storeEntry(std::string_view key, std::u16string_view text) {
  std::string_view mission;
  if (const std::size_t colon = key.find(':'); colon != std::string_view::npos) {
    mission = key.substr(colon + 1);
    key = key.substr(0, colon);
    if (mission.size() > kMissionNameMax) {
      diagnostics_.echo("Mission name is too long");
      diagnostics_.raiseError(71);
    }
  }
  if (!mission.empty()) {
    const std::optional<std::size_t> slot = missions_.find(mission);
    if (!slot) diagnostics_.raiseErrorAtKey(key, 72);
    TextBlock& block = missionBlock(*slot);
    setBlockName(mission);
    const std::uint32_t offset = addText(text, block.data);
    addKey(key, block.keys, offset);
  } else {
    setBlockName("main");
    const std::uint32_t offset = addText(text, main_.data);
    addKey(key, main_.keys, offset);
  }
  trackLongest(key, text);
  setBlockName("AllText");
  addKey(key, allKeys_, 0);
}

void Blocks::sortKeys(KeyArray& array, KeyLayout layout) {
  std::vector<KeyEntry>& entries = array.entriesForSort();
  for (KeyEntry& entry : entries) {
    for (char& c : entry.name) c = upperAscii(c);
  }
  std::sort(entries.begin(), entries.end(), [layout](const KeyEntry& a, const KeyEntry& b) {
    return compareKeys(a, b, layout) < 0;
  });
  array.recountNames();
  // Equal keys end up side by side, so the neighbours show every repeat and collision.
  for (std::size_t i = 1; i < entries.size(); ++i) {
    const KeyEntry& a = entries[i - 1];
    const KeyEntry& b = entries[i];
    if (compareKeys(a, b, layout) != 0) continue;
    const std::string first(nameOf(a));
    const std::string second(nameOf(b));
    if (layout == KeyLayout::hashes) {
      diagnostics_.echo(format("keys : %s and %s\n", first.c_str(), second.c_str()));
      diagnostics_.raiseError(89);
    }
    diagnostics_.echo(format("key : %s\n", first.c_str()));
    diagnostics_.raiseError(65);
  }
}

void Blocks::sortAll(KeyLayout layout) {
  sortKeys(main_.keys, layout);
  sortKeys(allKeys_, layout);
  for (std::size_t i = 0; i < missions_.size(); ++i) sortKeys(missionBlock(i).keys, layout);
}

}  // namespace tavrix
