// The characters behind the font codes of a compiled text: the reverse of the Latin and Cyrillic
// maps of 8-bit sources, or of the Japanese metrics file of 16-bit sources, where a code is 32
// plus the position of its glyph's record.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <unordered_map>

namespace wltdump {

class FontDecoder {
 public:
  static FontDecoder latin();
  static FontDecoder cyrillic();
  // Reads a metrics file ("METRICS1", a name, "5", then records of five numbers whose first is a
  // character code); throws FormatError when it is not one.
  static FontDecoder japanese(std::istream& metrics);

  // The character a font code stands for; none when the font gives it no character.
  std::optional<char32_t> character(char16_t code) const;

 private:
  std::unordered_map<char16_t, char32_t> characters_;
  bool asciiStandsForItself_ = false;  // 8-bit fonts keep the codes below 128 for ASCII
};

}  // namespace wltdump
