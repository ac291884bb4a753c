#include "recording/last_pairs.h"

#include <string>
#include <unordered_map>

namespace sdkui {
namespace {

// Whether a pair whose key has the same text as `key` and comes after it hides it.
bool hides(const KeyText& later, const KeyText& key) { return later.isText || !key.isText; }

// Up to this many keys, as a screen's state map has, are compared with each other, without a
// table.
constexpr size_t kFewKeys = 32;

}  // namespace

std::vector<size_t> lastOfEachText(std::span<const KeyText> keys) {
  std::vector<size_t> taken;
  taken.reserve(keys.size());
  if (keys.size() <= kFewKeys) {
    for (size_t i = 0; i < keys.size(); ++i) {
      bool hidden = false;
      for (size_t j = 0; j < keys.size() && !hidden; ++j) {
        if (j == i || keys[j].text != keys[i].text) continue;
        hidden = j > i ? hides(keys[j], keys[i]) : !hides(keys[i], keys[j]);
      }
      if (!hidden) taken.push_back(i);
    }
    return taken;
  }
  constexpr size_t kHidden = static_cast<size_t>(-1);
  // Key text -> the place in `taken` of the pair that has it so far.
  std::unordered_map<std::string_view, size_t> places;
  places.reserve(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    auto [place, added] = places.emplace(keys[i].text, taken.size());
    if (!added) {
      size_t& before = taken[place->second];
      if (!hides(keys[i], keys[before])) continue;
      before = kHidden;
      place->second = taken.size();
    }
    taken.push_back(i);
  }
  std::erase(taken, kHidden);
  return taken;
}

std::vector<size_t> lastPairs(const ValueMap& map) {
  std::vector<KeyText> keys;
  std::vector<size_t> pairOf;  // the index in `map` of each of `keys`
  keys.reserve(map.size());
  pairOf.reserve(map.size());
  for (size_t i = 0; i < map.size(); ++i) {
    if (const auto* text = map[i].first.as<std::string>()) {
      keys.push_back({*text});
      pairOf.push_back(i);
    }
  }
  std::vector<size_t> taken = lastOfEachText(keys);
  for (size_t& index : taken) index = pairOf[index];
  return taken;
}

}  // namespace sdkui
