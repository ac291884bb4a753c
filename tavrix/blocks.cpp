#include "blocks.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

#include "thread_group.h"

namespace tavrix {
namespace {

// "key : %s\n" is echoed only for keys shorter than this before error 61.
constexpr std::size_t kEchoedLongKeyMax = 248;
// The text of one entry must stay below this many units.
constexpr std::size_t kLongTextLimit = kLongestMax + 1;

// Keys are zero-terminated inside the compiler: a zero byte ends one.
std::string_view untilZeroByte(std::string_view key) {
  return key.substr(0, std::min(key.find('\0'), key.size()));
}

// Units before the first zero unit: texts are zero-terminated inside the compiler.
std::u16string_view untilZero(std::u16string_view text) {
  return text.substr(0, std::min(text.find(u'\0'), text.size()));
}

// A stable radix sort of numbers by their upper 32 bits, kDigitBits at a time.
template <int kDigitBits>
void radixSortByHash(std::vector<std::uint64_t>& keys) {
  std::vector<std::uint64_t> scratch(keys.size());
  constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;
  for (int shift = 32; shift < 64; shift += kDigitBits) {
    std::array<std::uint32_t, kDigits> start{};
    for (const std::uint64_t key : keys) ++start[(key >> shift) & (kDigits - 1)];
    std::uint32_t position = 0;
    for (std::uint32_t& digit : start) position += std::exchange(digit, position);
    for (const std::uint64_t key : keys) scratch[start[(key >> shift) & (kDigits - 1)]++] = key;
    keys.swap(scratch);
  }
}

// Numbers that hold a hash above and a position below (0 to n - 1, in that order), put in the
// order that std::sort by hash would give the positions. A sort of the numbers is stable and
// agrees with std::sort unless two hashes are equal; then, since those stop the run with the
// pair's names, std::sort does the work, so that the pair is named in its order. Radix sorts
// take all but the smallest arrays: bytes for a mission's keys, 11-bit digits for larger ones.
void sortByHash(std::vector<std::uint64_t>& keys) {
  if (keys.size() < 32) {
    std::sort(keys.begin(), keys.end());
  } else if (keys.size() < 1024) {
    radixSortByHash<8>(keys);
  } else {
    radixSortByHash<11>(keys);
  }
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if ((keys[i - 1] >> 32) != (keys[i] >> 32)) continue;
    std::vector<std::uint64_t> asGiven(keys.size());
    for (const std::uint64_t key : keys) asGiven[key & 0xFFFFFFFFu] = key;
    std::sort(asGiven.begin(), asGiven.end(),
              [](std::uint64_t a, std::uint64_t b) { return (a >> 32) < (b >> 32); });
    keys.swap(asGiven);
    return;
  }
}

// The position of each entry in the order of a sort by name as std::sort gives it, for entries
// whose names `nameAt(i)` gives.
template <typename NameAt>
std::vector<std::uint32_t> orderByName(std::size_t count, NameAt&& nameAt) {
  std::vector<std::uint32_t> order(count);
  for (std::size_t i = 0; i < count; ++i) order[i] = static_cast<std::uint32_t>(i);
  // Names are zero-filled to 16 bytes, so comparing all of them orders like strcmp.
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return std::memcmp(nameAt(a).data(), nameAt(b).data(), kKeyNameWidth) < 0;
  });
  return order;
}

// The sort takes a thread for each so many keys, up to a few: one for a small compile.
constexpr std::size_t kKeysForASortingThread = 8192;
constexpr std::size_t kMostSortingThreads = 8;

}  // namespace

// DataArray

DataArray::DataArray(std::size_t capacity) : capacity_(capacity) {}
std::size_t DataArray::capacity() const { return capacity_; }
std::size_t DataArray::size() const { return size_; }

std::vector<char16_t> DataArray::units() const {
  std::vector<char16_t> units;
  units.reserve(size_);
  forEachRun([&](const std::uint8_t* bytes, std::size_t count, std::size_t unitBytes) {
    for (std::size_t i = 0; i < count; ++i) {
      units.push_back(unitBytes == 1 ? bytes[i]
                                     : static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8));
    }
  });
  return units;
}

void DataArray::append(std::u16string_view text) {
  const std::size_t offset = own_.bytes.size();
  for (const char16_t unit : text) {
    own_.bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    own_.bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  own_.bytes.insert(own_.bytes.end(), 2, 0);
  // Texts of the own buffer follow each other: one piece holds them all.
  if (!pieces_.empty() && pieces_.back().buffer == nullptr) {
    pieces_.back().units += text.size() + 1;
  } else {
    pieces_.push_back(Piece{nullptr, offset, text.size() + 1});
  }
  size_ += text.size() + 1;
}

void DataArray::appendStored(const TextBuffer& buffer, std::size_t offset, std::size_t units) {
  Piece& last = pieces_.empty() ? pieces_.emplace_back(Piece{&buffer, offset, 0}) : pieces_.back();
  if (last.buffer == &buffer && last.offset + last.units * buffer.unitBytes == offset) {
    last.units += units;  // the text follows the one before it in the buffer
  } else {
    pieces_.push_back(Piece{&buffer, offset, units});
  }
  size_ += units;
}

void DataArray::clear() {
  own_.bytes.clear();
  pieces_.clear();
  size_ = 0;
}

// MissionList

std::size_t MissionList::size() const { return names_.size(); }
const std::string& MissionList::operator[](std::size_t index) const { return names_.at(index); }

std::optional<std::size_t> MissionList::find(std::string_view name) const {
  const auto found = firstIndex_.find(name);
  if (found == firstIndex_.end()) return std::nullopt;
  return found->second;
}

void MissionList::clear() {
  ++version_;
  names_.clear();
  firstIndex_.clear();
}

void MissionList::append(std::string_view name) {
  ++version_;
  firstIndex_.try_emplace(std::string(name), names_.size());
  names_.emplace_back(name);
}

void MissionList::sortMissionNames() {
  ++version_;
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
      allKeys_(kAllKeys) {
  // Address space only: the pages are touched as keys arrive, and the arrays never move.
  main_.keys.reserve(kMainKeys);
  allKeys_.reserve(kAllKeys);
}

void Blocks::reset() {
  main_.keys.clear();
  main_.data.clear();
  allKeys_.clear();
  missions_.clear();
  missionBlocks_.clear();
  longest_ = {};
  shortestSlot_ = 0;
  hasExpected_ = false;
  blockName_.clear();
  blockNameKind_ = BlockNameKind::own;
  buffers_.clear();  // after the arrays that point into them
}

PreparedKey prepareKey(std::string_view key) {
  PreparedKey prepared;
  const std::size_t colon = key.find(':');
  if (colon != std::string_view::npos) prepared.colon = static_cast<std::uint32_t>(colon);
  const std::string_view filed = untilZeroByte(key.substr(0, colon));
  prepared.filedLength = static_cast<std::uint32_t>(filed.size());
  prepared.named = filed.size() <= kKeyMax;
  if (prepared.named) prepared.name = makeKeyName(filed);
  return prepared;
}

std::uint64_t blockTag(std::string_view key, const PreparedKey& prepared) {
  // The mission name's length and its first seven characters: a longer name stops the filing.
  // Main's keys have no mission name, as have those whose colon ends the key.
  if (prepared.colon == PreparedKey::kNoColon) return 0;
  const std::string_view mission = key.substr(prepared.colon + 1);
  std::uint64_t tag = std::min<std::size_t>(mission.size(), 0xFF);
  for (std::size_t i = 0; i < std::min(mission.size(), kMissionNameMax); ++i) {
    tag |= std::uint64_t{static_cast<std::uint8_t>(mission[i])} << (8 * (i + 1));
  }
  return mission.empty() ? 0 : tag;
}

void Blocks::expectEntry(std::string_view key) {
  hasExpected_ = true;
  expectedWhole_.assign(key);
  expected_ = prepareKey(key);
  prefetchKey(expected_);
}

void Blocks::prefetchKey(const PreparedKey& key) const {
  if (key.named) allKeys_.prefetch(key.name.hash);
}

void Blocks::expectKeys(std::size_t keys) { allKeys_.reserveNames(keys); }

TextBuffer& Blocks::adoptBuffer(std::vector<std::uint8_t> bytes, std::size_t unitBytes) {
  return buffers_.emplace_back(TextBuffer{std::move(bytes), unitBytes});
}

std::size_t Blocks::bufferBytes() const {
  std::size_t bytes = 0;
  for (const TextBuffer& buffer : buffers_) bytes += buffer.bytes.size();
  return bytes;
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
const AllKeys& Blocks::allKeys() const { return allKeys_; }
const LongestStrings& Blocks::longest() const { return longest_; }
void Blocks::setBlockName(std::string_view name) {
  blockNameKind_ = BlockNameKind::own;
  if (blockName_ != name) blockName_ = name;
}

const std::string& Blocks::blockName() const {
  static const std::string kMain = "main";
  static const std::string kAllText = "AllText";
  switch (blockNameKind_) {
    case BlockNameKind::main:
      return kMain;
    case BlockNameKind::allText:
      return kAllText;
    case BlockNameKind::own:
      break;
  }
  return blockName_;
}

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

std::u16string Blocks::FiledText::copy() const {
  if (!buffer) return std::u16string(units);
  std::u16string text(length, u'\0');
  const std::uint8_t* bytes = buffer->bytes.data() + offset;
  for (std::size_t i = 0; i < length; ++i) {
    text[i] = buffer->unitBytes == 1
                  ? bytes[i]
                  : static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
  }
  return text;
}

void Blocks::trackLongest(std::string_view key, std::u16string_view text) {
  text = untilZero(text);
  trackLongestText(key, FiledText{text, nullptr, 0, text.size()});
}

void Blocks::trackLongestText(std::string_view key, const FiledText& text) {
  const std::size_t n = text.length;
  // The first of the shortest slots gives way; it is found again only when one has.
  LongestSlot& shortest = longest_[shortestSlot_];
  if (n <= shortest.length) return;
  if (n >= kLongTextLimit) diagnostics_.raiseErrorAtKey(key, 88);
  shortest.length = n;
  shortest.key = key;
  shortest.text = text.copy();
  shortestSlot_ = static_cast<std::size_t>(
      std::min_element(longest_.begin(), longest_.end(),
                       [](const LongestSlot& a, const LongestSlot& b) {
                         return a.length < b.length;
                       }) -
      longest_.begin());
}

std::uint32_t Blocks::addText(std::u16string_view text, DataArray& array) {
  text = untilZero(text);
  return addFiledText(FiledText{text, nullptr, 0, text.size()}, array);
}

std::uint32_t Blocks::addFiledText(const FiledText& text, DataArray& array) {
  if (array.size() + text.length >= array.capacity()) {
    diagnostics_.print(format("**** Max memory for text = %d blockname = %s \n",
                              static_cast<int>(array.capacity()), blockName().c_str()));
    diagnostics_.raiseError(63);
  }
  const auto offset = static_cast<std::uint32_t>(2 * array.size());
  try {
    if (text.buffer) {
      array.appendStored(*text.buffer, text.offset, text.length + 1);
    } else {
      array.append(text.units);
    }
  } catch (const std::bad_alloc&) {
    diagnostics_.raiseError(82);
  }
  return offset;
}

void Blocks::addKey(std::string_view key, KeyArray& array, std::uint32_t offset) {
  key = untilZeroByte(key);
  if (key.size() > kKeyMax) {
    fileKey(key, nullptr, array, offset);
    return;
  }
  const KeyName name = makeKeyName(key);
  fileKey(key, &name, array, offset);
}

void Blocks::fileKey(std::string_view key, const KeyName* name, KeyArray& array,
                     std::uint32_t offset, std::size_t repeats) {
  if (array.size() >= array.capacity()) {
    diagnostics_.print(format("**** Max number of keys = %d blockname = %s \n",
                              static_cast<int>(array.capacity()), blockName().c_str()));
    diagnostics_.raiseError(62);
  }
  // One line per earlier entry of the same name, as a scan of the array would print them; no
  // entry holds a name too long to be filed.
  std::size_t earlier = 0;
  if (name) earlier = repeats != kUncounted ? repeats : array.countOf(*name);
  if (earlier > 0) {
    const std::string line = "Duplicate key : " + std::string(key) + "\n";
    for (std::size_t i = 0; i < earlier; ++i) diagnostics_.echo(line);
  }
  if (!name) {
    if (key.size() < kEchoedLongKeyMax) diagnostics_.echo("key : " + std::string(key) + "\n");
    diagnostics_.raiseError(61);
  }
  KeyEntry entry;
  entry.offset = offset;
  entry.name = name->field;
  entry.hash = name->hash;
  try {
    if (repeats != kUncounted) {
      array.appendUncounted(entry);
    } else {
      array.append(entry);
    }
  } catch (const std::bad_alloc&) {
    diagnostics_.raiseError(81);
  }
}

void Blocks::storeEntry(std::string_view key, std::u16string_view text) {
  text = untilZero(text);
  fileEntry(key, FiledText{text, nullptr, 0, text.size()});
}

void Blocks::storeStoredEntry(std::string_view key, const TextBuffer& buffer, std::size_t offset,
                              std::size_t length) {
  fileEntry(key, FiledText{{}, &buffer, offset, length});
}

void Blocks::storePreparedEntry(std::string_view key, const PreparedKey& prepared,
                                const TextBuffer& buffer, std::size_t offset, std::size_t length,
                                const KeyRepeats* repeats) {
  fileEntry(key, prepared, FiledText{{}, &buffer, offset, length}, repeats);
}

void Blocks::fileEntry(std::string_view key, const FiledText& text) {
  // A key told of by expectEntry has its parts found and its name made already.
  if (hasExpected_ && expectedWhole_ == key) {
    fileEntry(key, expected_, text);
  } else {
    fileEntry(key, prepareKey(key), text);
  }
}

void Blocks::fileEntry(std::string_view key, const PreparedKey& prepared, const FiledText& text,
                       const KeyRepeats* repeats) {
  std::string_view mission;
  if (prepared.colon != PreparedKey::kNoColon) {
    mission = key.substr(prepared.colon + 1);
    key = key.substr(0, prepared.colon);
    if (mission.size() > kMissionNameMax) {
      diagnostics_.echo("Mission name is too long");
      diagnostics_.raiseError(71);
    }
  }
  // The key is hashed once for its block and the all-keys table.
  const std::string_view filed = key.substr(0, prepared.filedLength);
  const KeyName* const named = prepared.named ? &prepared.name : nullptr;
  // A name that the all-keys table does not hold stands in no block either: the block's own
  // index is made only for a name filed before.
  auto entryOf = [this](EntryRef ref) -> const KeyEntry& { return entryAt(ref); };
  std::size_t inAll = 0;
  if (named) inAll = repeats ? repeats->inAll : allKeys_.countOf(*named, entryOf);
  auto inBlock = [&](KeyArray& keys) -> std::size_t {
    if (!named) return kUncounted;
    if (repeats) return repeats->inBlock;
    return inAll == 0 ? 0 : keys.countOf(*named);
  };
  EntryRef ref = 0;
  if (!mission.empty()) {
    // Entries of one mission mostly come together: the slot of the last one is tried first.
    if (mission != lastMission_.name || missions_.version() != lastMission_.version) {
      lastMission_ = {std::string(mission), missions_.find(mission), missions_.version()};
    }
    const std::optional<std::size_t> slot = lastMission_.slot;
    if (!slot) diagnostics_.raiseErrorAtKey(key, 72);
    TextBlock& block = missionBlock(*slot);
    setBlockName(mission);
    const std::uint32_t offset = addFiledText(text, block.data);
    fileKey(filed, named, block.keys, offset, inBlock(block.keys));
    ref = makeEntryRef(*slot + 1, block.keys.size() - 1);
  } else {
    blockNameKind_ = BlockNameKind::main;
    const std::uint32_t offset = addFiledText(text, main_.data);
    fileKey(filed, named, main_.keys, offset, inBlock(main_.keys));
    ref = makeEntryRef(0, main_.keys.size() - 1);
  }
  trackLongestText(key, text);
  blockNameKind_ = BlockNameKind::allText;
  // A key too long to be filed has stopped the run in its block already.
  if (named) fileInAllKeys(filed, *named, ref, inAll, repeats == nullptr);
}

void Blocks::fileInAllKeys(std::string_view key, const KeyName& name, EntryRef ref,
                           std::size_t earlier, bool indexed) {
  if (allKeys_.size() >= allKeys_.capacity()) {
    diagnostics_.print(format("**** Max number of keys = %d blockname = %s \n",
                              static_cast<int>(allKeys_.capacity()), blockName().c_str()));
    diagnostics_.raiseError(62);
  }
  if (earlier > 0) {
    const std::string line = "Duplicate key : " + std::string(key) + "\n";
    for (std::size_t i = 0; i < earlier; ++i) diagnostics_.echo(line);
  }
  try {
    if (indexed) {
      allKeys_.append(ref, name, [this](EntryRef at) -> const KeyEntry& { return entryAt(at); });
    } else {
      allKeys_.appendUnindexed(ref);
    }
  } catch (const std::bad_alloc&) {
    diagnostics_.raiseError(81);
  }
}

std::vector<std::uint32_t> Blocks::orderKeys(KeyArray& array, KeyLayout layout,
                                             std::vector<KeyEntry>& scratch) {
  std::vector<KeyEntry>& entries = array.entriesForSort();
  std::vector<std::uint32_t> order;
  if (layout == KeyLayout::hashes) {
    std::vector<std::uint64_t> keys(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      keys[i] = (std::uint64_t{entries[i].hash} << 32) | i;
    }
    sortByHash(keys);
    order.resize(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) order[i] = static_cast<std::uint32_t>(keys[i]);
  } else {
    order = orderByName(entries.size(), [&](std::uint32_t i) { return entries[i].name; });
  }
  // Gathered from a copy: reads at random, writes in a row.
  scratch.assign(entries.begin(), entries.end());
  for (std::size_t i = 0; i < order.size(); ++i) entries[i] = scratch[order[i]];
  return order;
}

Blocks::AllKeysCopy Blocks::copyAllKeys(KeyLayout layout) const {
  const std::vector<EntryRef>& refs = allKeys_.refs();
  AllKeysCopy copy;
  if (layout == KeyLayout::hashes) {
    copy.hashes.resize(refs.size());
    for (std::size_t i = 0; i < refs.size(); ++i) {
      copy.hashes[i] = (std::uint64_t{entryAt(refs[i]).hash} << 32) | i;
    }
  } else {
    copy.names.resize(refs.size());
    for (std::size_t i = 0; i < refs.size(); ++i) {
      KeyEntry entry = entryAt(refs[i]);
      upperCaseName(entry);
      copy.names[i] = entry.name;
    }
  }
  return copy;
}

Blocks::SortedKeys Blocks::sortedAllKeys(AllKeysCopy copy, KeyLayout layout) const {
  const std::vector<EntryRef>& refs = allKeys_.refs();
  SortedKeys sorted;
  sorted.refs.resize(refs.size());
  if (layout == KeyLayout::hashes) {
    std::vector<std::uint64_t>& keys = copy.hashes;
    sortByHash(keys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      sorted.refs[i] = refs[keys[i] & 0xFFFFFFFFu];
      if (!sorted.firstRepeat && i > 0 && (keys[i - 1] >> 32) == (keys[i] >> 32)) {
        sorted.firstRepeat = i;
      }
    }
  } else {
    // The names side by side, so that the sort's comparisons read them in a row.
    const std::vector<KeyNameField>& names = copy.names;
    const std::vector<std::uint32_t> order =
        orderByName(names.size(), [&](std::uint32_t i) { return names[i]; });
    for (std::size_t i = 0; i < order.size(); ++i) {
      sorted.refs[i] = refs[order[i]];
      if (!sorted.firstRepeat && i > 0 && names[order[i - 1]] == names[order[i]]) {
        sorted.firstRepeat = i;
      }
    }
  }
  return sorted;
}

void Blocks::stopAtEqualKeys(const KeyEntry& first, const KeyEntry& second, KeyLayout layout) {
  const std::string a(nameOf(first));
  const std::string b(nameOf(second));
  if (layout == KeyLayout::hashes) {
    diagnostics_.echo(format("keys : %s and %s\n", a.c_str(), b.c_str()));
    diagnostics_.raiseError(89);
  }
  diagnostics_.echo(format("key : %s\n", a.c_str()));
  diagnostics_.raiseError(65);
}

void Blocks::stopAtEqualNeighbours(const KeyArray& array, KeyLayout layout) {
  // Equal keys end up side by side, so the neighbours show every repeat and collision.
  const std::vector<KeyEntry>& entries = array.entries();
  for (std::size_t i = 1; i < entries.size(); ++i) {
    if (compareKeys(entries[i - 1], entries[i], layout) == 0) {
      stopAtEqualKeys(entries[i - 1], entries[i], layout);
    }
  }
}

std::optional<std::size_t> Blocks::blockNumberOf(const KeyArray& array) const {
  if (&array == &main_.keys) return 0;
  for (std::size_t i = 0; i < missionBlocks_.size(); ++i) {
    if (&array == &missionBlocks_[i].keys) return i + 1;
  }
  return std::nullopt;
}

KeyArray& Blocks::keysOfBlock(std::size_t number) {
  return number == 0 ? main_.keys : missionBlock(number - 1).keys;
}

void Blocks::sortKeys(KeyArray& array, KeyLayout layout) {
  for (KeyEntry& entry : array.entriesForSort()) upperCaseName(entry);
  const std::vector<std::uint32_t> order = orderKeys(array, layout, sortSpace_);
  if (const std::optional<std::size_t> block = blockNumberOf(array)) {
    // The all-keys table follows the block's entries to their new places.
    std::vector<std::uint32_t> newPosition(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
      newPosition[order[i]] = static_cast<std::uint32_t>(i);
    }
    std::vector<EntryRef> refs = allKeys_.refs();
    for (EntryRef& ref : refs) {
      if (blockOfRef(ref) == *block) ref = makeEntryRef(*block, newPosition[positionOfRef(ref)]);
    }
    allKeys_.replaceRefs(std::move(refs));
  }
  stopAtEqualNeighbours(array, layout);
}

void Blocks::sortAll(KeyLayout layout) {
  const std::size_t blockCount = 1 + missions_.size();
  for (std::size_t b = 1; b < blockCount; ++b) keysOfBlock(b);  // every block made beforehand
  // The all-keys table is ordered from a copy of its keys while every block's names are
  // upper-cased and its entries put in order, the work spread over a few threads that each take
  // the next piece not taken, the table's first; then the references follow their entries.
  AllKeysCopy copy = copyAllKeys(layout);
  SortedKeys sorted;
  std::vector<std::vector<std::uint32_t>> orders(blockCount);
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> failed = false;  // out of memory, said on this thread once all have ended
  auto sortPieces = [&](std::size_t) {
    std::vector<KeyEntry> scratch;
    try {
      for (std::size_t piece = next++; piece <= blockCount && !failed; piece = next++) {
        if (piece == 0) {
          sorted = sortedAllKeys(std::move(copy), layout);
          continue;
        }
        KeyArray& keys = keysOfBlock(piece - 1);
        for (KeyEntry& entry : keys.entriesForSort()) upperCaseName(entry);
        orders[piece - 1] = orderKeys(keys, layout, scratch);
      }
    } catch (const std::bad_alloc&) {
      failed = true;
    }
  };
  runOnThreads(threadsFor(allKeys_.size(), kKeysForASortingThread, kMostSortingThreads),
               sortPieces);
  if (failed) throw std::bad_alloc();
  std::vector<std::size_t> blockStart(blockCount);
  std::vector<std::uint32_t> newPosition;
  for (std::size_t b = 0; b < blockCount; ++b) {
    blockStart[b] = newPosition.size();
    const std::vector<std::uint32_t>& order = orders[b];
    newPosition.resize(newPosition.size() + order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
      newPosition[blockStart[b] + order[i]] = static_cast<std::uint32_t>(i);
    }
  }
  for (EntryRef& ref : sorted.refs) {
    const std::size_t block = blockOfRef(ref);
    ref = makeEntryRef(block, newPosition[blockStart[block] + positionOfRef(ref)]);
  }
  allKeys_.replaceRefs(std::move(sorted.refs));

  // The stops come in the order the arrays were always sorted in.
  stopAtEqualNeighbours(main_.keys, layout);
  if (const std::optional<std::size_t> i = sorted.firstRepeat) {
    stopAtEqualKeys(entryAt(allKeys_.refs()[*i - 1]), entryAt(allKeys_.refs()[*i]), layout);
  }
  for (std::size_t b = 1; b < blockCount; ++b) stopAtEqualNeighbours(keysOfBlock(b), layout);
}

}  // namespace tavrix
