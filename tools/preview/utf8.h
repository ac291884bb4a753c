// The one check of UTF-8 that the JSON reader and writer share.
#ifndef PREVIEW_UTF8_H
#define PREVIEW_UTF8_H

#include <cstddef>
#include <string_view>

namespace preview {

// The length of the valid multi-byte UTF-8 sequence at the start of `text`, or 0 when there is
// none there (an ASCII byte, a stray continuation byte, a cut sequence, an overlong form, a
// surrogate or a value past U+10FFFF).
size_t utf8SequenceLength(std::string_view text);

}  // namespace preview

#endif  // PREVIEW_UTF8_H
