/*
 * Turns the bytes of a string-table file into a WltFile, or throws FormatError at the first size,
 * tag or offset that does not fit. parseWlt makes a Parser for one run: the header comes first,
 * because the key layout and unit width it sets decide how later entries are read, then either the
 * table with its blocks or a lone main block. Both paths read blocks through readKeysAndTexts,
 * which takes its fields from ByteReader. Breaks that leave the data readable are gathered as
 * warnings. The result owns copies of what it holds, so the input need not outlive the call.
 */
#include "wlt_file.h"

#include <algorithm>
#include <string_view>

#include "diagnostics.h"

namespace wltdump {
namespace {

constexpr std::uint64_t kHeaderBytes = 4;
constexpr std::uint64_t kTableEntryBytes = 12;
constexpr std::uint64_t kBlockNameBytes = 8;

// Reads little-endian fields at absolute positions, refusing any that runs past the end.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint64_t size() const { return bytes_.size(); }

  // Tests position before subtracting it, so the remainder cannot wrap below zero, and compares
  // count with that remainder instead of adding, so a huge count cannot wrap either. A count of 0
  // at the very end passes: in a file of 44 bytes position 44 is accepted, 45 is not.
  void require(std::uint64_t position, std::uint64_t count, const std::string& what) const {
    if (position > size() || count > size() - position) {
      throw FormatError(tavrix::format(
          "%s at byte %llu needs %llu bytes, but the file ends at byte %llu", what.c_str(),
          static_cast<unsigned long long>(position), static_cast<unsigned long long>(count),
          static_cast<unsigned long long>(size())));
    }
  }

  // Unchecked, unlike u16 and u32: the caller must already know that position lies in the file.
  // parse tests the size first, checkFill stays below a block's offset, and the unit loop runs
  // inside a range that require has passed.
  std::uint8_t u8(std::uint64_t position) const { return bytes_[position]; }

  std::uint16_t u16(std::uint64_t position, const std::string& what) const {
    require(position, 2, what);
    return static_cast<std::uint16_t>(bytes_[position] | bytes_[position + 1] << 8);
  }

  std::uint32_t u32(std::uint64_t position, const std::string& what) const {
    require(position, 4, what);
    // Widened before the shift, since a plain byte would become an int, where 0x80 shifted by 24
    // lands on the sign bit.
    return static_cast<std::uint32_t>(bytes_[position]) |
           static_cast<std::uint32_t>(bytes_[position + 1]) << 8 |
           static_cast<std::uint32_t>(bytes_[position + 2]) << 16 |
           static_cast<std::uint32_t>(bytes_[position + 3]) << 24;
  }

  // The bytes before the first zero of a fixed-width field.
  std::string name(std::uint64_t position, std::uint64_t width, const std::string& what) const {
    require(position, width, what);
    std::string text;
    // A name that fills the whole width needs no zero. Bytes behind the first zero are ignored.
    for (std::uint64_t i = 0; i < width && bytes_[position + i] != 0; ++i) {
      text.push_back(static_cast<char>(bytes_[position + i]));
    }
    return text;
  }

  void expectTag(std::uint64_t position, std::string_view tag, const std::string& what) const {
    require(position, tag.size(), what);
    for (std::size_t i = 0; i < tag.size(); ++i) {
      if (bytes_[position + i] != static_cast<std::uint8_t>(tag[i])) {
        throw FormatError(tavrix::format("%s at byte %llu: expected \"%.*s\"", what.c_str(),
                                         static_cast<unsigned long long>(position),
                                         static_cast<int>(tag.size()), tag.data()));
      }
    }
  }

 private:
  std::span<const std::uint8_t> bytes_;
};

// A name as it may appear in a message: printable ASCII, anything else as a code.
std::string printable(std::string_view name) {
  std::string text;
  // As unsigned char, the byte 0x9E becomes {158}; a signed char would be extended to a huge
  // number.
  for (unsigned char c : name) {
    if (c >= 0x20 && c < 0x7F) {
      text.push_back(static_cast<char>(c));
    } else {
      text += tavrix::format("{%u}", c);
    }
  }
  return text;
}

// For every unit, the index of the first zero at or behind it (units.size() when none), so that
// finding the end of each key's text costs nothing however many keys share a text.
std::vector<std::size_t> nextZeros(const std::vector<char16_t>& units) {
  std::vector<std::size_t> next(units.size());
  std::size_t zero = units.size();
  // Walks from the back, so the nearest zero behind i is already known. The units 0x3042, 0, 'y',
  // 0 give 1, 1, 3, 3. Testing i before the decrement ends the loop at 0 without wrapping and
  // skips it for an empty text block.
  for (std::size_t i = units.size(); i-- > 0;) {
    if (units[i] == 0) zero = i;
    next[i] = zero;
  }
  return next;
}

// Hashes as unsigned numbers, names byte by byte as unsigned bytes.
bool keysAscending(const Key& before, const Key& after, KeyLayout layout) {
  // Strictly less, so two equal keys in a row count as out of order too.
  if (layout == KeyLayout::hashes) return before.hash < after.hash;
  return std::lexicographical_compare(
      before.name.begin(), before.name.end(), after.name.begin(), after.name.end(),
      [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
}

// Serves a single call of parse, which moves file_ out at the end. Positions are 64-bit while the
// sizes stored in the file are 32-bit, so a sum such as keysStart + keyBytes cannot wrap before
// require sees it.
class Parser {
 public:
  explicit Parser(std::span<const std::uint8_t> bytes) : reader_(bytes) {}

  WltFile parse() {
    file_.fileSize = reader_.size();
    readHeader();
    // "TABL" or "TKEY" follows the header; anything else is refused by the reader it picks.
    if (reader_.size() >= kHeaderBytes + 4 && reader_.u8(4) == 'T' && reader_.u8(5) == 'A') {
      readTable();
      readTableBlocks();
    } else {
      Block main = readKeysAndTexts("MAIN", kHeaderBytes, kHeaderBytes);
      // Needs main.name, so it runs before the block is moved away.
      checkTail(main.end, main.name);
      file_.blocks.push_back(std::move(main));
    }
    // file_ is a member, so without std::move the return would copy all blocks.
    return std::move(file_);
  }

 private:
  // Has to run before any block is read: layout decides between key entries of 8 and 20 bytes,
  // unitBits between text units of 1 and 2 bytes.
  void readHeader() {
    const std::uint16_t keyWidth = reader_.u16(0, "header");
    const std::uint16_t unitBits = reader_.u16(2, "header");
    if (keyWidth == 4) {
      file_.layout = KeyLayout::hashes;
    } else if (keyWidth == 16) {
      file_.layout = KeyLayout::names;
    } else {
      throw FormatError(tavrix::format("header: key width %u, expected 4 or 16", keyWidth));
    }
    if (unitBits != 8 && unitBits != 16) {
      throw FormatError(
          tavrix::format("header: %u bits per text unit, expected 8 or 16", unitBits));
    }
    file_.unitBits = unitBits;
  }

  void readTable() {
    reader_.expectTag(4, "TABL", "block table");
    const std::uint32_t size = reader_.u32(8, "block table size");
    // Zero is refused as well, because entries.front() below needs at least one entry.
    if (size == 0 || size % kTableEntryBytes != 0) {
      throw FormatError(tavrix::format("block table size %u is not a positive multiple of %llu",
                                       size, static_cast<unsigned long long>(kTableEntryBytes)));
    }
    // The entries start at 12, behind the header, the tag and the size field. A size of 24 means
    // two entries and a table that ends at 36.
    tableEnd_ = 12 + static_cast<std::uint64_t>(size);
    reader_.require(12, size, "block table");
    std::vector<TableEntry> entries;
    for (std::uint64_t position = 12; position < tableEnd_; position += kTableEntryBytes) {
      TableEntry entry;
      entry.name = reader_.name(position, kBlockNameBytes, "block table entry");
      entry.offset = reader_.u32(position + kBlockNameBytes, "block table entry");
      if (entry.offset < tableEnd_) {
        throw FormatError(tavrix::format(
            "block table entry %s points to byte %u, inside the table, which ends at byte %llu",
            printable(entry.name).c_str(), entry.offset,
            static_cast<unsigned long long>(tableEnd_)));
      }
      if (entry.offset >= reader_.size()) {
        throw FormatError(
            tavrix::format("block table entry %s points to byte %u, but the file ends at byte %llu",
                           printable(entry.name).c_str(), entry.offset,
                           static_cast<unsigned long long>(reader_.size())));
      }
      entries.push_back(std::move(entry));
    }
    // Position, not name, makes a block the main one: readTableBlocks treats entry 0 as such
    // whatever it is called, so another name is worth no more than a warning.
    if (entries.front().name != "MAIN") {
      warn(tavrix::format("the first block table entry is %s, not MAIN",
                          printable(entries.front().name).c_str()));
    }
    if (entries.front().offset != tableEnd_) {
      warn(tavrix::format("the main block starts at byte %u, not right behind the table at %llu",
                          entries.front().offset, static_cast<unsigned long long>(tableEnd_)));
    }
    file_.table = std::move(entries);
  }

  void readTableBlocks() {
    // The reference stays valid through the loop, which grows file_.blocks and leaves the table
    // alone.
    const std::vector<TableEntry>& entries = *file_.table;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const TableEntry& entry = entries[i];
      if (i > 0 && entry.offset % 4 != 0) {
        warn(tavrix::format("block %s starts at byte %u, not at a multiple of 4",
                            printable(entry.name).c_str(), entry.offset));
      }
      std::uint64_t keyBlock = entry.offset;
      // A mission block opens with its own 8-byte name, which the main block lacks. For M1 at 80
      // the key block is therefore expected at 88, for MAIN at 36 at 36 itself. When the two names
      // differ, the block keeps the one from the table.
      if (i > 0) {
        const std::string ownName =
            reader_.name(entry.offset, kBlockNameBytes, "name of block " + printable(entry.name));
        if (ownName != entry.name) {
          warn(tavrix::format("block %s at byte %u names itself %s", printable(entry.name).c_str(),
                              entry.offset, printable(ownName).c_str()));
        }
        keyBlock += kBlockNameBytes;
      }
      file_.blocks.push_back(readKeysAndTexts(entry.name, entry.offset, keyBlock));
    }
    checkPlacement();
  }

  // The blocks may not overlap each other or the table; what lies between them is fill.
  void checkPlacement() {
    // Sorting pointers leaves file_.blocks in table order. They hold as long as no block is added,
    // so this runs after the loop that fills the vector. Comparing neighbours is enough because a
    // block ends behind its start; two entries with the same offset are refused here as an
    // overlap.
    std::vector<const Block*> byOffset;
    for (const Block& block : file_.blocks) byOffset.push_back(&block);
    std::sort(byOffset.begin(), byOffset.end(),
              [](const Block* a, const Block* b) { return a->offset < b->offset; });
    std::uint64_t previousEnd = tableEnd_;
    std::string previousName = "the block table";
    for (const Block* block : byOffset) {
      if (block->offset < previousEnd) {
        throw FormatError(tavrix::format(
            "block %s at byte %llu overlaps %s, which ends at byte %llu",
            printable(block->name).c_str(), static_cast<unsigned long long>(block->offset),
            previousName.c_str(), static_cast<unsigned long long>(previousEnd)));
      }
      // The test above ensures that the gap is not negative, so the unsigned difference in
      // checkFill cannot wrap. With MAIN ending at 78 and M1 at 80, the gap is 2 bytes.
      checkFill(previousEnd, block->offset, previousName);
      previousEnd = block->end;
      previousName = "block " + printable(block->name);
    }
    checkTail(previousEnd, previousName);
  }

  void checkFill(std::uint64_t from, std::uint64_t to, const std::string& behind) {
    // Reaching a multiple of 4 takes at most 3 bytes, so 4 or more cannot be explained by
    // alignment.
    if (to - from >= 4) {
      warn(tavrix::format("%llu bytes of fill behind %s",
                          static_cast<unsigned long long>(to - from), behind.c_str()));
    }
    for (std::uint64_t position = from; position < to; ++position) {
      if (reader_.u8(position) != 0) {
        warn(tavrix::format("non-zero fill at byte %llu behind %s",
                            static_cast<unsigned long long>(position), behind.c_str()));
        // Stops at the first such byte, so a gap adds at most one warning of this kind.
        return;
      }
    }
  }

  // end cannot lie behind the file, because the block it comes from has passed require.
  void checkTail(std::uint64_t end, const std::string& last) {
    if (end < reader_.size()) {
      warn(tavrix::format("%llu bytes behind %s, where the file should end",
                          static_cast<unsigned long long>(reader_.size() - end), last.c_str()));
    }
  }

  // Reads the key block at keyBlock and the text block right behind it; blockStart is just
  // recorded as the block's offset. Units are read before keys, since a key's length comes from
  // the zeros found among them. For M1, keyBlock is 88: its 40 bytes of keys start at 96, TDAT
  // follows at 136, the data at 144, and the block ends at 152.
  Block readKeysAndTexts(const std::string& name, std::uint64_t blockStart,
                         std::uint64_t keyBlock) {
    const std::string label = printable(name);
    Block block;
    block.name = name;
    block.offset = blockStart;

    reader_.expectTag(keyBlock, "TKEY", "key block of " + label);
    const std::uint32_t keyBytes = reader_.u32(keyBlock + 4, "key block size of " + label);
    const std::uint64_t entryBytes = file_.layout == KeyLayout::hashes ? 8 : 20;
    // A size of 0 passes, so a block may have no keys.
    if (keyBytes % entryBytes != 0) {
      throw FormatError(tavrix::format("key block of %s: size %u is not a multiple of %llu",
                                       label.c_str(), keyBytes,
                                       static_cast<unsigned long long>(entryBytes)));
    }
    const std::uint64_t keysStart = keyBlock + 8;
    reader_.require(keysStart, keyBytes, "key block of " + label);

    const std::uint64_t textBlock = keysStart + keyBytes;
    reader_.expectTag(textBlock, "TDAT", "text block of " + label);
    block.dataBytes = reader_.u32(textBlock + 4, "text block size of " + label);
    const std::uint64_t dataStart = textBlock + 8;
    // Has to precede the reserve and the unit loop: it bounds dataBytes by the file, so a wrong
    // size is refused before memory is set aside for it.
    reader_.require(dataStart, block.dataBytes, "text block of " + label);
    const std::uint64_t unitBytes = file_.unitBits / 8;
    // For 1-byte units the remainder is always 0, so the message can speak of 2-byte units.
    if (block.dataBytes % unitBytes != 0) {
      throw FormatError(tavrix::format("text block of %s: size %u is odd for 2-byte units",
                                       label.c_str(), block.dataBytes));
    }
    block.end = dataStart + block.dataBytes;

    block.units.reserve(block.dataBytes / unitBytes);
    for (std::uint64_t position = dataStart; position < block.end; position += unitBytes) {
      block.units.push_back(unitBytes == 1 ? reader_.u8(position)
                                           : static_cast<char16_t>(reader_.u16(position, "text")));
    }
    const std::vector<std::size_t> zeros = nextZeros(block.units);

    const std::uint64_t count = keyBytes / entryBytes;
    block.keys.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i) {
      const std::uint64_t entry = keysStart + i * entryBytes;
      Key key;
      key.textOffset = reader_.u32(entry, "key entry");
      if (file_.layout == KeyLayout::hashes) {
        key.hash = reader_.u32(entry + 4, "key entry");
      } else {
        key.name = reader_.name(entry + 4, 16, "key entry");
      }
      const std::string which =
          tavrix::format("key %llu of %s", static_cast<unsigned long long>(i), label.c_str());
      // Guards the lookup in zeros, which textStart would otherwise overrun. In a block without
      // text data this refuses any key.
      if (key.textOffset >= block.dataBytes) {
        throw FormatError(tavrix::format("%s points to byte %u of a text block of %u bytes",
                                         which.c_str(), key.textOffset, block.dataBytes));
      }
      if (key.textOffset % unitBytes != 0) {
        throw FormatError(tavrix::format("%s points to byte %u, inside a 2-byte unit",
                                         which.c_str(), key.textOffset));
      }
      // From bytes to units: BYE has offset 4, which is unit 2 at 2 bytes each; the next zero is
      // unit 3, so the length is 1. An offset that lands on a zero gives an empty text, and one
      // inside another key's text shares its tail.
      key.textStart = key.textOffset / unitBytes;
      const std::size_t zero = zeros[key.textStart];
      if (zero == block.units.size()) {
        throw FormatError(tavrix::format("%s: its text at byte %u has no closing zero unit",
                                         which.c_str(), key.textOffset));
      }
      key.textLength = zero - key.textStart;
      // Looks at the last stored key, so it has to run before this one is added.
      if (!block.keys.empty() && !keysAscending(block.keys.back(), key, file_.layout)) {
        warn(
            tavrix::format("%s is not in ascending order behind the key before it", which.c_str()));
      }
      block.keys.push_back(std::move(key));
    }
    return block;
  }

  void warn(std::string message) { file_.warnings.push_back(std::move(message)); }

  ByteReader reader_;
  WltFile file_;
  // Replaced by readTable with the position behind the table; the entry checks and checkPlacement
  // measure against it.
  std::uint64_t tableEnd_ = kHeaderBytes;
};

}  // namespace

WltFile parseWlt(std::span<const std::uint8_t> bytes) { return Parser(bytes).parse(); }

}  // namespace wltdump
