// The pairs of a map that count. The codec keeps every pair and a key may come twice; a reader that
// looks a key up by its text (Value::find, and so every screen's copy) takes the last pair of that
// text. A scenario's JSON object holds each key once, and a route's kept state takes a map as its
// screen does: both keep these pairs alone.
#ifndef SDK_UI_RECORDING_LAST_PAIRS_H
#define SDK_UI_RECORDING_LAST_PAIRS_H

#include <sdkui/method_codec.h>

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace sdkui {

// A pair's key as a reader by text knows it: its text, or the text a key of another kind is
// written as.
struct KeyText {
  std::string_view text;
  bool isText = true;
};

// The indices of the pairs taken, in the order they stand, given the key of each pair: the last
// of each text, where a pair whose key is a text hides one whose key is not (Value::find reads
// text keys alone).
std::vector<size_t> lastOfEachText(std::span<const KeyText> keys);

// The pairs of `map` that Value::find reads: those whose keys are texts, the last of each.
std::vector<size_t> lastPairs(const ValueMap& map);

}  // namespace sdkui

#endif  // SDK_UI_RECORDING_LAST_PAIRS_H
