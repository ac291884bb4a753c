/*
 * Converts between JsonValue and sdkui::Value by walking lists and maps recursively, and compares
 * the two. A comparison first turns the module's value into JSON, so that the encoding's own
 * kinds, such as typed arrays, can be matched by plain JSON.
 */
#include "value_json.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "json_writer.h"

namespace preview {

namespace {

// Widens each element to int64_t or double, the two kinds of number a JsonValue holds.
template <typename Number>
JsonValue numberArray(const std::vector<Number>& numbers) {
  JsonArray array;
  array.reserve(numbers.size());
  for (Number n : numbers) {
    if constexpr (std::is_floating_point_v<Number>) {
      array.emplace_back(static_cast<double>(n));
    } else {
      array.emplace_back(static_cast<int64_t>(n));
    }
  }
  return array;
}

// Looser than ==: an integer equals a double of the same value, and objects match whatever the
// order of their keys.
bool sameJson(const JsonValue& a, const JsonValue& b) {
  if (a.isNumber() && b.isNumber()) {
    // Two integers are not compared as doubles, which would make 9007199254740992 and
    // 9007199254740993 equal.
    if (a.isInteger() && b.isInteger()) return a.asInteger() == b.asInteger();
    return a.asNumber() == b.asNumber();
  }
  if (a.data.index() != b.data.index()) return false;
  if (a.isArray()) {
    const JsonArray& x = a.asArray();
    const JsonArray& y = b.asArray();
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i) {
      if (!sameJson(x[i], y[i])) return false;
    }
    return true;
  }
  if (a.isObject()) {
    const JsonObject& x = a.asObject();
    const JsonObject& y = b.asObject();
    if (x.size() != y.size()) return false;
    // Keys may repeat in a map the module sends, so both sides must hold each key once.
    std::unordered_map<std::string_view, const JsonValue*> members;
    // A repeated key overwrites its earlier entry, which leaves `members` smaller than `x`; the
    // size check then refuses the match.
    for (const auto& [key, value] : x) members[key] = &value;
    if (members.size() != x.size()) return false;
    std::unordered_set<std::string_view> matched;
    for (const auto& [key, value] : y) {
      auto it = members.find(key);
      if (it == members.end() || !sameJson(*it->second, value)) return false;
      // Catches a repeat on the other side: with keys a, b in `x` and a, a in `y`, both lookups
      // succeed but just one key is matched.
      matched.insert(key);
    }
    if (matched.size() != x.size()) return false;
    return true;
  }
  return a == b;
}

}  // namespace

// Integers and doubles stay apart, so 7 is sent as an int64_t and 7.0 as a double. Whatever passes
// all the checks is taken to be an object.
sdkui::Value toValue(const JsonValue& json) {
  if (json.isNull()) return {};
  if (json.isBool()) return sdkui::Value(json.asBool());
  if (json.isInteger()) return sdkui::Value(json.asInteger());
  if (json.isDouble()) return sdkui::Value(json.asNumber());
  if (json.isString()) return sdkui::Value(json.asString());
  if (json.isArray()) {
    sdkui::ValueList list;
    list.reserve(json.asArray().size());
    for (const JsonValue& item : json.asArray()) list.push_back(toValue(item));
    return sdkui::Value(std::move(list));
  }
  sdkui::ValueMap map;
  map.reserve(json.asObject().size());
  for (const auto& [key, item] : json.asObject())
    map.emplace_back(sdkui::Value(key), toValue(item));
  return sdkui::Value(std::move(map));
}

JsonValue toJson(const sdkui::Value& value) {
  return std::visit(
      [](const auto& held) -> JsonValue {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int64_t> ||
                             std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
          return held;
        } else if constexpr (std::is_same_v<T, sdkui::BigInteger>) {
          return JsonObject{{"bigInteger", held.hex}};
        } else if constexpr (std::is_same_v<T, sdkui::ValueList>) {
          JsonArray array;
          array.reserve(held.size());
          for (const sdkui::Value& item : held) array.push_back(toJson(item));
          return array;
        } else if constexpr (std::is_same_v<T, sdkui::ValueMap>) {
          JsonObject object;
          object.reserve(held.size());
          for (const auto& [key, item] : held) {
            // A key that is no text is written as JSON to serve as the name, so the integer 1
            // becomes "1".
            const std::string* text = key.template as<std::string>();
            object.emplace_back(text ? *text : writeJson(toJson(key)), toJson(item));
          }
          return object;
        } else {
          // What is left are the arrays of plain numbers, bytes included. A new kind in the
          // variant that is no vector of numbers would fail to compile here and needs a branch of
          // its own.
          return numberArray(held);
        }
      },
      value.storage());
}

bool matchesJson(const sdkui::Value& actual, const JsonValue& expected) {
  return sameJson(toJson(actual), expected);
}

}  // namespace preview
