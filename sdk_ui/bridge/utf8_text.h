// UTF-8 as the module checks it and cuts it, written once for the codec, the recorder's file and
// the texts the module hands out. Inline: the codec's reading checks every text it takes.
#ifndef SDK_UI_BRIDGE_UTF8_TEXT_H
#define SDK_UI_BRIDGE_UTF8_TEXT_H

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sdkui {

// The length of the UTF-8 sequence that starts `text` (not empty), 0 when it is not a whole,
// valid one: a stray continuation byte, a cut sequence, an overlong form, a surrogate or a value
// past U+10FFFF.
inline size_t utf8SequenceLength(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(0);
  size_t length = 0;
  uint32_t least = 0;
  uint32_t code = 0;
  if (lead < 0x80) {
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, least = 0x80, code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, least = 0x800, code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, least = 0x10000, code = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// The longest start of `text` of at most `most` bytes that does not cut a character: it ends
// before a byte that is no continuation byte, or at the end of `text`.
inline std::string_view utf8Prefix(std::string_view text, size_t most) {
  if (text.size() <= most) return text;
  size_t end = most;
  while (end > 0 && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace sdkui

#endif  // SDK_UI_BRIDGE_UTF8_TEXT_H
