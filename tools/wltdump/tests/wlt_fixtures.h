// Small ".wlt" files written out byte by byte, for the tests of the reader and the printer.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace wltdump::testing {

// Appends little-endian fields.
class Bytes {
 public:
  Bytes& u16(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
    return *this;
  }
  Bytes& u32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
      bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
    return *this;
  }
  // The characters, then zero bytes up to `width`.
  Bytes& text(std::string_view characters, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
      bytes_.push_back(i < characters.size() ? static_cast<std::uint8_t>(characters[i]) : 0);
    }
    return *this;
  }
  Bytes& tag(std::string_view characters) { return text(characters, characters.size()); }
  Bytes& raw(std::initializer_list<std::uint8_t> values) {
    bytes_.insert(bytes_.end(), values);
    return *this;
  }
  std::size_t size() const { return bytes_.size(); }
  std::vector<std::uint8_t> done() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// No missions, 4-byte hashes, 1-byte units: 44 bytes.
//   0  header 4, 8
//   4  TKEY, 16: (0, hash of ABC) and (5, 0xDEADBEEF)
//  28  TDAT, 8: "caf", the code 158, 0, "ok", 0
inline std::vector<std::uint8_t> plainHashFile() {
  return Bytes()
      .u16(4)
      .u16(8)
      .tag("TKEY")
      .u32(16)
      .u32(0)
      .u32(0x5C7CFCB7)
      .u32(5)
      .u32(0xDEADBEEF)
      .tag("TDAT")
      .u32(8)
      .raw({'c', 'a', 'f', 158, 0, 'o', 'k', 0})
      .done();
}

// One mission M1, 16-byte names, 2-byte units: 152 bytes.
//   0  header 16, 16
//   4  TABL, 24: MAIN at 36, M1 at 80
//  36  main block: TKEY, 20: (0, HELLO); TDAT, 6: "Hi", 0; two zero bytes of fill to 80
//  80  M1 block: "M1" in 8 bytes; TKEY, 40: (4, BYE), (0, GREET); TDAT, 8: 0x3042, 0, "y", 0
inline std::vector<std::uint8_t> missionNameFile() {
  return Bytes()
      .u16(16)
      .u16(16)
      .tag("TABL")
      .u32(24)
      .text("MAIN", 8)
      .u32(36)
      .text("M1", 8)
      .u32(80)
      .tag("TKEY")
      .u32(20)
      .u32(0)
      .text("HELLO", 16)
      .tag("TDAT")
      .u32(6)
      .u16('H')
      .u16('i')
      .u16(0)
      .raw({0, 0})
      .text("M1", 8)
      .tag("TKEY")
      .u32(40)
      .u32(4)
      .text("BYE", 16)
      .u32(0)
      .text("GREET", 16)
      .tag("TDAT")
      .u32(8)
      .u16(0x3042)
      .u16(0)
      .u16('y')
      .u16(0)
      .done();
}

inline void putU32(std::vector<std::uint8_t>& bytes, std::size_t position, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[position + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace wltdump::testing
