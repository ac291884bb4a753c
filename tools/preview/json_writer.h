// Writes a JsonValue as JSON text on one line, the form the transcript uses:
// ["a@b.c", "", false] and {"status": "ready", "count": 2}.
#ifndef PREVIEW_JSON_WRITER_H
#define PREVIEW_JSON_WRITER_H

#include <string>

#include "json_value.h"

namespace preview {

// Doubles always show a fraction or an exponent ("1.0", "1e+300"), so they read back as doubles;
// the values JSON has no words for are written NaN, Infinity and -Infinity. Bytes of a text that
// are not valid UTF-8 are written as U+FFFD.
std::string writeJson(const JsonValue& value);

}  // namespace preview

#endif  // PREVIEW_JSON_WRITER_H
