// The text of a recording: each step of a preview scenario as one JSON object, the values of the
// channel as JSON, and the head of the file. Integers stay integers and doubles doubles ("1" and
// "1.0"), as the preview sends them back; every number and name is written within what a
// scenario accepts, so that the preview always reads what is written here.
#ifndef SDK_UI_RECORDING_SCENARIO_WRITER_H
#define SDK_UI_RECORDING_SCENARIO_WRITER_H

#include <sdkui/method_codec.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "widgets/display_metrics_fwd.h"

namespace sdkui {

// A text of a value rewritten on its way into the file (a device path, typed text); nullopt
// writes it as it is.
using TextRewrite = std::function<std::optional<std::string>(std::string_view text)>;

// `text` as a JSON string, quoted and escaped.
void appendJsonText(std::string& out, std::string_view text);
// A value of the channel as JSON. The typed lists become arrays of numbers, a map key that is not
// a text becomes its JSON text, an integer too large for 64 bits {"bigInteger": "HEX"}, and a
// double that JSON cannot write (not a number, infinite) null. A map's key that would be written
// twice is written once, with the value a reader by text takes (lastOfEachText).
void appendJsonValue(std::string& out, const Value& value, const TextRewrite& rewrite = {});

// `name` made a plain file name, as a shot's name is written: no folders, no control characters
// ('/', '\\' and those become '-'), at most 200 bytes cut at a character's start, and "shot" for
// an empty name, "." or "..". With `suffix` (a few plain bytes) after it, within the 200 bytes.
std::string plainShotName(std::string_view name, std::string_view suffix = {});

// A point on the display as a scenario writes it, in percentages of the display's width and
// height, so that it points at the same place at every size.
struct DisplayPoint {
  double xPercent = 0;
  double yPercent = 0;
};
DisplayPoint pointOnDisplay(double x, double y, const DisplayMetrics& display);

namespace steps {

std::string push(std::string_view route);
std::string pop();
// A call the host sent, with the reply the module gave it.
std::string send(std::string_view method, const Value& args, const Envelope& reply,
                 const TextRewrite& rewrite = {});
// A call the module made.
std::string expect(std::string_view method, const Value& args, const TextRewrite& rewrite = {});
// The host's answer to a call of a held method: the `call`-th of its calls when given, else the
// oldest not yet answered.
std::string answer(std::string_view method, std::optional<int> call, const Envelope& envelope);
std::string tap(std::string_view name);
std::string tapAt(DisplayPoint at);
std::string drag(DisplayPoint from, DisplayPoint to, int64_t ms, bool hold);
std::string release();
// `text` as typed, already made anonymous.
std::string type(std::string_view text);
// "Tab", "Shift+Tab", "Enter", "Space" or "Escape"; nullopt for a key a scenario cannot press.
std::optional<std::string> key(int key, uint32_t modifiers);
std::string activate(std::string_view name);
std::string wait(int64_t ms);
// A shot of `name` made a plain file name (plainShotName).
std::string shot(std::string_view name);
// The fields of `display` that differ from `before`.
std::string display(const DisplayMetrics& display, const DisplayMetrics& before);

}  // namespace steps

// What a scenario file holds before its steps: the display, the asset folder when there is one,
// the methods the host answers later and those it does not answer; it ends in `"steps": [`.
std::string scenarioHead(const DisplayMetrics& display, std::optional<std::string_view> assets,
                         const std::set<std::string, std::less<>>& held,
                         const std::set<std::string, std::less<>>& unhandled);
// What follows the last step.
std::string_view scenarioTail();

}  // namespace sdkui

#endif  // SDK_UI_RECORDING_SCENARIO_WRITER_H
