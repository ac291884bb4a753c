// The contents of a compiled string-table file (".wlt"), read from its bytes with every size and
// offset checked against the file.
//
// Layout, all numbers little-endian:
//   header      2 bytes key width (4: hashes, 16: names), 2 bytes bits per text unit (8 or 16)
//   table       only when the source names missions: "TABL", a size 12 x (n + 1), then entries of
//               an 8-byte name and a 4-byte block offset; the first entry is "MAIN"
//   main block  a key block, then a text block
//   missions    each at a multiple of 4 behind zero fill: an 8-byte name, a key block, a text block
//   key block   "TKEY", a size, entries of a 4-byte text offset and a 4-byte hash or 16-byte name
//   text block  "TDAT", a size in bytes, then 1- or 2-byte units; each text ends with a zero unit
// A key's text offset counts bytes from the first data byte of its block's text block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace wltdump {

enum class KeyLayout { hashes, names };

// The file breaks its own layout: a size or offset points outside the file, a tag is wrong, a text
// has no end. The message says where.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Key {
  std::uint32_t textOffset = 0;  // as stored: bytes from the block's first data byte
  std::uint32_t hash = 0;        // hash layout only
  std::string name;              // name layout only: the bytes before the first zero
  std::size_t textStart = 0;     // index of the text's first unit in Block::units
  std::size_t textLength = 0;    // units before the closing zero
};

struct TableEntry {
  std::string name;
  std::uint32_t offset = 0;
};

struct Block {
  std::string name;             // "MAIN" or the mission's name from the table
  std::uint64_t offset = 0;     // where the block starts (its 8-byte name, for a mission)
  std::uint64_t end = 0;        // behind its text block
  std::uint32_t dataBytes = 0;  // size field of the text block
  std::vector<Key> keys;        // in file order
  std::vector<char16_t> units;  // the text block's units, widened
};

struct WltFile {
  std::uint64_t fileSize = 0;
  KeyLayout layout = KeyLayout::hashes;
  unsigned unitBits = 8;
  std::optional<std::vector<TableEntry>> table;  // absent in a file without missions
  std::vector<Block> blocks;                     // the main block first, then table order
  // Breaks of convention that a reader can live with: keys out of order, non-zero fill, a
  // mission block whose own name differs from its table entry, bytes behind the last block.
  std::vector<std::string> warnings;
};

// Reads and checks a whole file; throws FormatError.
WltFile parseWlt(std::span<const std::uint8_t> bytes);

}  // namespace wltdump
