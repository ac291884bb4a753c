// Between the scenario's JSON and the values of the channel's encoding. Integers stay integers
// and doubles stay doubles; objects are maps with text keys and arrays are lists.
#ifndef PREVIEW_VALUE_JSON_H
#define PREVIEW_VALUE_JSON_H

#include <sdkui/method_codec.h>

#include "json_value.h"

namespace preview {

sdkui::Value toValue(const JsonValue& json);

// The typed number lists of the encoding become arrays of numbers, a map key that is not a text
// becomes its JSON text, and an integer too large for 64 bits becomes {"bigInteger": "HEX"}.
JsonValue toJson(const sdkui::Value& value);

// Whether a value the module sent is what a scenario expects: numbers compare by their value
// (1 matches 1.0), maps match objects with the same keys in any order, and the typed lists match
// arrays of the same numbers.
bool matchesJson(const sdkui::Value& actual, const JsonValue& expected);

}  // namespace preview

#endif  // PREVIEW_VALUE_JSON_H
