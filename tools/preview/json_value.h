// A JSON value as a scenario file holds it. Unlike most JSON libraries it keeps integers and
// doubles apart ("1" is an integer, "1.0" a double), because the host sends them as different
// types on the channel, and it keeps the members of an object in the order they were written.
#ifndef PREVIEW_JSON_VALUE_H
#define PREVIEW_JSON_VALUE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace preview {

struct JsonValue;

// Where a value stands in the text it was read from, in bytes from the start: the value itself
// and, for a member of an object, the key that names it. A place is no part of the value: two
// values are equal wherever they stand.
struct JsonPlace {
  size_t value = 0;
  size_t key = 0;
};

using JsonArray = std::vector<JsonValue>;
using JsonMember = std::pair<std::string, JsonValue>;
using JsonObject = std::vector<JsonMember>;

struct JsonValue {
  using Data =
      std::variant<std::nullptr_t, bool, int64_t, double, std::string, JsonArray, JsonObject>;
  Data data;
  JsonPlace place;

  JsonValue() : data(nullptr) {}
  JsonValue(std::nullptr_t) : data(nullptr) {}
  JsonValue(bool b) : data(b) {}
  JsonValue(int i) : data(int64_t{i}) {}
  JsonValue(int64_t i) : data(i) {}
  JsonValue(double d) : data(d) {}
  JsonValue(const char* s) : data(std::string(s)) {}
  JsonValue(std::string s) : data(std::move(s)) {}
  JsonValue(JsonArray a) : data(std::move(a)) {}
  JsonValue(JsonObject o) : data(std::move(o)) {}

  bool isNull() const { return std::holds_alternative<std::nullptr_t>(data); }
  bool isBool() const { return std::holds_alternative<bool>(data); }
  bool isInteger() const { return std::holds_alternative<int64_t>(data); }
  bool isDouble() const { return std::holds_alternative<double>(data); }
  bool isNumber() const { return isInteger() || isDouble(); }
  bool isString() const { return std::holds_alternative<std::string>(data); }
  bool isArray() const { return std::holds_alternative<JsonArray>(data); }
  bool isObject() const { return std::holds_alternative<JsonObject>(data); }

  bool asBool() const { return std::get<bool>(data); }
  int64_t asInteger() const { return std::get<int64_t>(data); }
  // Either kind of number as a double.
  double asNumber() const {
    return isInteger() ? static_cast<double>(asInteger()) : std::get<double>(data);
  }
  const std::string& asString() const { return std::get<std::string>(data); }
  const JsonArray& asArray() const { return std::get<JsonArray>(data); }
  const JsonObject& asObject() const { return std::get<JsonObject>(data); }

  // The member `key` of an object, or null when there is none (or this is no object).
  const JsonValue* find(const std::string& key) const;

  friend bool operator==(const JsonValue& a, const JsonValue& b) { return a.data == b.data; }
};

// The JSON type of a value in words, for messages: "a text", "an integer", "an object".
const char* describeJsonType(const JsonValue& value);

}  // namespace preview

#endif  // PREVIEW_JSON_VALUE_H
