// The compile's tables: the main block, one block per mission, the all-keys table, the list of
// mission text keys and the ten longest texts. Capacities are limits; memory grows with the input.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "all_keys.h"
#include "diagnostics.h"
#include "key_array.h"
#include "repeat_counter.h"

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

// Bytes that hold filed texts, each unit `unitBytes` wide (1 or 2, little-endian): the texts a
// caller hands over, or a source that its reader has compacted in place.
struct TextBuffer {
  std::vector<std::uint8_t> bytes;
  std::size_t unitBytes = 2;
};

// A block's texts in filing order, each followed by its zero unit. The units stay where they
// were filed: in the array's own buffer, or in a TextBuffer that outlives the array's contents.
class DataArray {
 public:
  explicit DataArray(std::size_t capacity);
  std::size_t capacity() const;
  std::size_t size() const;             // units used
  std::vector<char16_t> units() const;  // every unit, in filing order

  // Appends the text and its zero unit without any test; Blocks::addText does the tests.
  void append(std::u16string_view text);
  // Appends `units` units (its zero unit included) that lie in `buffer` from byte `offset` on.
  void appendStored(const TextBuffer& buffer, std::size_t offset, std::size_t units);
  void clear();

  // Calls run(bytes, units, unitBytes) for each stretch of units, in filing order.
  template <typename Run>
  void forEachRun(Run&& run) const {
    for (const Piece& piece : pieces_) {
      const TextBuffer& buffer = piece.buffer ? *piece.buffer : own_;
      run(buffer.bytes.data() + piece.offset, piece.units, buffer.unitBytes);
    }
  }

 private:
  struct Piece {
    const TextBuffer* buffer;  // none: own_
    std::size_t offset;
    std::size_t units;
  };
  std::size_t capacity_;
  std::size_t size_ = 0;
  TextBuffer own_;
  std::vector<Piece> pieces_;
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
  // Counts the changes to the list, so that a slot found earlier can be known to hold.
  std::uint64_t version() const { return version_; }

 private:
  std::uint64_t version_ = 0;
  std::vector<std::string> names_;
  // Answers "is this name listed already" without a scan; kept beside names_ in every change.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>{}(name);
    }
  };
  std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> firstIndex_;
};

// A key's parts as its filing needs them, found in one look at the key: a reader may make it
// ahead of the filing, on another thread.
struct PreparedKey {
  static constexpr std::uint32_t kNoColon = ~std::uint32_t{0};
  std::uint32_t colon = kNoColon;  // before the mission name, if there is one
  std::uint32_t filedLength = 0;   // the key (before any colon) up to its first zero byte
  bool named = false;              // the filed key is short enough for a name
  KeyName name;                    // made when it is
};
PreparedKey prepareKey(std::string_view key);
// A number that tells the blocks of keys apart: keys of one block have the same, keys of two
// blocks differ, as long as their mission names are short enough to be filed.
std::uint64_t blockTag(std::string_view key, const PreparedKey& prepared);

class Blocks {
 public:
  explicit Blocks(Diagnostics& diagnostics);

  // Empties every table and the longest-text slots (the start of a compile).
  void reset();

  void addMissionName(std::string_view name);
  void trackLongest(std::string_view key, std::u16string_view text);
  void storeEntry(std::string_view key, std::u16string_view text);
  // storeEntry for a text of `length` units (no zero among them) that lies in `buffer` from byte
  // `offset` on, followed by its zero unit; the units stay there.
  void storeStoredEntry(std::string_view key, const TextBuffer& buffer, std::size_t offset,
                        std::size_t length);
  // storeStoredEntry for a key prepared already, and with its repeats counted already when
  // `repeats` is given (then the all-keys table keeps no index of its names while it is filled).
  void storePreparedEntry(std::string_view key, const PreparedKey& prepared,
                          const TextBuffer& buffer, std::size_t offset, std::size_t length,
                          const KeyRepeats* repeats = nullptr);

  // Told of an entry's key as soon as it is read, so that its filing finds its part of the
  // all-keys index in the cache.
  void expectEntry(std::string_view key);
  // Starts to load the part of the all-keys index that the key's filing reads.
  void prefetchKey(const PreparedKey& key) const;
  // Sizes the all-keys table's name index for about this many keys (a hint; it grows beyond).
  void expectKeys(std::size_t keys);
  // Takes over a buffer that texts are filed from, kept until the next reset.
  TextBuffer& adoptBuffer(std::vector<std::uint8_t> bytes, std::size_t unitBytes);
  // The bytes of all the buffers taken over since the last reset.
  std::size_t bufferBytes() const;
  std::uint32_t addText(std::u16string_view text, DataArray& array);
  void addKey(std::string_view key, KeyArray& array, std::uint32_t offset);

  // Upper-cases and sorts one array; equal hashes stop with 89, equal names with 65.
  void sortKeys(KeyArray& array, KeyLayout layout);
  // Sorts main, the all-keys table and each mission's keys; the first stop is main's, then the
  // all-keys table's, then the missions' in list order.
  void sortAll(KeyLayout layout);

  MissionList& missions();
  TextBlock& mainBlock();
  TextBlock& missionBlock(std::size_t index);
  const AllKeys& allKeys() const;
  // The entry that a key of the all-keys table refers to.
  const KeyEntry& entryAt(EntryRef ref) const {
    const std::size_t block = blockOfRef(ref);
    const KeyArray& keys = block == 0 ? main_.keys : missionBlocks_.at(block - 1).keys;
    return keys.entries().at(positionOfRef(ref));
  }
  // Calls visit(name) for each key of the all-keys table in its order (sorted, after sortAll).
  template <typename Visit>
  void forEachKeyName(Visit&& visit) const {
    for (const EntryRef ref : allKeys_.refs()) visit(nameOf(entryAt(ref)));
  }
  const LongestStrings& longest() const;

  void setBlockName(std::string_view name);  // for the capacity messages
  const std::string& blockName() const;

 private:
  // A text on its way into a block: the caller's units, or units lying in a buffer.
  struct FiledText {
    std::u16string_view units;
    const TextBuffer* buffer = nullptr;
    std::size_t offset = 0;
    std::size_t length = 0;
    std::u16string copy() const;
  };
  void fileEntry(std::string_view key, const FiledText& text);
  void fileEntry(std::string_view key, const PreparedKey& prepared, const FiledText& text,
                 const KeyRepeats* repeats = nullptr);
  std::uint32_t addFiledText(const FiledText& text, DataArray& array);
  void trackLongestText(std::string_view key, const FiledText& text);

  // addKey with the key's name made already, or none for a key too long to be filed (error 61).
  // `repeats`, unless kUncounted, are the entries of the name in `array`, counted by the caller.
  static constexpr std::size_t kUncounted = ~std::size_t{0};
  void fileKey(std::string_view key, const KeyName* name, KeyArray& array, std::uint32_t offset,
               std::size_t repeats = kUncounted);

  // Files the key of an entry just appended to its block into the all-keys table; `earlier` is
  // the count of keys of its name there.
  // `indexed`: the table's index of names takes the key too.
  void fileInAllKeys(std::string_view key, const KeyName& name, EntryRef ref, std::size_t earlier,
                     bool indexed = true);
  // Puts the entries of an array (upper-cased already) in sorted order and returns the position
  // each one had before, in the new order.
  // `scratch` is room for a copy of the entries, kept from one sort to the next.
  static std::vector<std::uint32_t> orderKeys(KeyArray& array, KeyLayout layout,
                                              std::vector<KeyEntry>& scratch);
  // The all-keys table in sorted order, its references naming the entries where they stand now,
  // and the first place where a key equals the one before it.
  struct SortedKeys {
    std::vector<EntryRef> refs;
    std::optional<std::size_t> firstRepeat;
  };
  // The all-keys table's sort keys, copied out of the entries (the names upper-cased), so that
  // its sort reads no entry and can go on while the blocks' entries are put in order.
  struct AllKeysCopy {
    std::vector<std::uint64_t> hashes;  // each hash above its position
    std::vector<KeyNameField> names;
  };
  AllKeysCopy copyAllKeys(KeyLayout layout) const;
  SortedKeys sortedAllKeys(AllKeysCopy copy, KeyLayout layout) const;
  // Stops with 89 (hashes) or 65 (names) for a pair of equal keys.
  [[noreturn]] void stopAtEqualKeys(const KeyEntry& first, const KeyEntry& second,
                                    KeyLayout layout);
  // Stops at the first pair of neighbours with equal keys in a sorted array.
  void stopAtEqualNeighbours(const KeyArray& array, KeyLayout layout);
  // The number of the block whose key array this is, if it is one.
  std::optional<std::size_t> blockNumberOf(const KeyArray& array) const;
  KeyArray& keysOfBlock(std::size_t number);

  Diagnostics& diagnostics_;
  TextBlock main_;
  AllKeys allKeys_;
  MissionList missions_;
  // Block i belongs to the name in slot i; a deque keeps references valid as blocks are added.
  std::deque<TextBlock> missionBlocks_;
  LongestStrings longest_;
  std::size_t shortestSlot_ = 0;  // the first of the shortest slots, the one to give way
  // The key that expectEntry was told of last, as the reader gave it, with its parts found and
  // its name made, so that filing it finds them done.
  std::string expectedWhole_;
  PreparedKey expected_;
  bool hasExpected_ = false;
  // The two names that every entry sets are not copied in: the kind says which name holds.
  enum class BlockNameKind { own, main, allText };
  BlockNameKind blockNameKind_ = BlockNameKind::own;
  std::string blockName_;
  // The mission name of the last entry filed into a mission, and its slot in the list as it was.
  struct LastMission {
    std::string name;
    std::optional<std::size_t> slot;
    std::uint64_t version = 0;
  };
  LastMission lastMission_;
  // The buffers that texts were filed from; a deque keeps them in place as more are adopted.
  std::deque<TextBuffer> buffers_;
  // Room for a copy of the entries a sort on the calling thread gathers from.
  std::vector<KeyEntry> sortSpace_;
};

}  // namespace tavrix
