#include "utf8_boundary.h"

namespace tavrix {

std::size_t wholeCharactersLength(std::string_view bytes) {
  // A sequence is at most 4 bytes: look back over at most 3 continuation bytes for its lead.
  std::size_t back = 0;
  while (back < 3 && back < bytes.size() &&
         (static_cast<unsigned char>(bytes[bytes.size() - 1 - back]) & 0xC0) == 0x80) {
    ++back;
  }
  if (back == bytes.size()) return bytes.size();  // continuation bytes alone: no UTF-8
  const auto lead = static_cast<unsigned char>(bytes[bytes.size() - 1 - back]);
  std::size_t length = 1;
  if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3;
  } else if (lead >= 0xC2 && lead < 0xE0) {
    length = 2;
  } else {
    return bytes.size();  // ASCII, or a byte that begins no sequence
  }
  // The lead's sequence is whole, or cut by the end.
  return back + 1 >= length ? bytes.size() : bytes.size() - 1 - back;
}

}  // namespace tavrix
