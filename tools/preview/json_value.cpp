/*
 * Finds an object's members by key and names a value's type for messages.
 */
#include "json_value.h"

namespace preview {

const JsonValue* JsonValue::find(const std::string& key) const {
  if (!isObject()) return nullptr;
  for (const auto& [name, value] : asObject()) {
    if (name == key) return &value;
  }
  return nullptr;
}

const char* describeJsonType(const JsonValue& value) {
  // The case numbers follow the order of the alternatives in JsonValue::Data; reordering them
  // there would change these words.
  switch (value.data.index()) {
    case 0:
      return "null";
    case 1:
      return "a truth value";
    case 2:
      return "an integer";
    case 3:
      return "a double";
    case 4:
      return "a text";
    case 5:
      return "an array";
    default:
      return "an object";
  }
}

}  // namespace preview
