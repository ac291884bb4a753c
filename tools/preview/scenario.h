// A scenario: the display the host shows the module on, the host's picture folder, the steps the
// host plays in order, the steps it plays in answer to the module's action names, the methods it
// has no handler for and those it answers later, by a step.
#ifndef PREVIEW_SCENARIO_H
#define PREVIEW_SCENARIO_H

#include <filesystem>
#include <map>
#include <optional>
#include <sdkui/sdkui.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "json_reader.h"
#include "json_value.h"

namespace preview {

// What sdkui_display holds, in logical pixels: the binding's struct.
using Display = sdkui::host::Display;

inline bool landscape(const Display& display) { return display.width > display.height; }

// A display as a scenario writes it: the fields it leaves out keep the display's current values.
struct DisplayChange {
  std::optional<double> width;
  std::optional<double> height;
  std::optional<double> pixelRatio;
  std::optional<double> insetLeft;
  std::optional<double> insetTop;
  std::optional<double> insetRight;
  std::optional<double> insetBottom;
  std::optional<double> keyboard;
  std::optional<double> textScale;

  Display appliedTo(Display display) const;
};

// A point in logical pixels, or, for a coordinate written as "N%", a fraction of the display's
// width (x) or height (y), so that one scenario points at the same place on every display.
struct Point {
  double x = 0;
  double y = 0;
  bool xOfWidth = false;
  bool yOfHeight = false;

  // The point in logical pixels on `display`.
  Point on(const Display& display) const;
};

namespace step {
struct Push {
  std::string route;
};
struct Pop {};
struct Send {
  std::string method;
  JsonValue args;
  // The reply the module must give; when absent, any reply will do.
  std::optional<sdkui::Envelope> reply;
};
struct Frame {};
struct Wait {
  int ms = 0;
};
struct Shot {
  std::string name;
};
struct Tap {
  std::string name;
};
struct TapAt {
  Point at;
};
struct Drag {
  Point from;
  Point to;
  int ms = 300;
  bool hold = false;  // the pointer stays down at `to` until a release step
};
struct Release {};
struct Type {
  std::string text;
};
// Drags the screen, as a finger would, until the named control lies inside the display.
struct Reveal {
  std::string name;
};
struct SetDisplay {
  DisplayChange change;
};
struct Expect {
  std::string method;
  std::optional<JsonValue> args;  // when absent, any arguments will do
};
struct ExpectNone {};
// The host's answer to a call of a held method: the call numbered `call` among that method's calls
// (from 1), or when absent the oldest of them not yet answered.
struct Answer {
  std::string method;
  std::optional<int> call;
  sdkui::Envelope envelope;
};
struct See {
  std::string name;
};
struct NotSee {
  std::string name;
};
struct Quit {};
// Prints the accessibility tree of the frame, one "a11y:" line per node in reading order.
struct ReadTree {};
// A screen reader's double tap on the named control: its accessibility action, not a pointer.
struct Activate {
  std::string name;
};
// A key of a hardware keyboard, written "Tab", "Shift+Tab", "Enter", "Space" or "Escape".
struct Key {
  sdkui::host::Key key = sdkui::host::Key::kTab;
  bool shift = false;
};
}  // namespace step

using Action =
    std::variant<step::Push, step::Pop, step::Send, step::Frame, step::Wait, step::Shot, step::Tap,
                 step::TapAt, step::Drag, step::Release, step::Type, step::Reveal, step::SetDisplay,
                 step::Expect, step::ExpectNone, step::Answer, step::See, step::NotSee, step::Quit,
                 step::ReadTree, step::Activate, step::Key>;

struct Step {
  Action action;
  // Where the step stands in the file, for messages: "step 3", "on \"next\", step 1".
  std::string where;
};

struct Scenario {
  Display display;
  // The host's picture folder, resolved against the scenario file's folder; empty for none.
  std::filesystem::path assets;
  std::vector<Step> steps;
  std::map<std::string, std::vector<Step>, std::less<>> on;
  std::set<std::string, std::less<>> unhandled;
  // Methods whose calls the host answers later, by an answer step, instead of as they come.
  std::set<std::string, std::less<>> held;
};

// A scenario that cannot be played. The message names the step or the key that is wrong, after
// the line and column where it lies ("3:14: step 2: ...") when it lies in the text.
class ScenarioError : public std::runtime_error {
 public:
  explicit ScenarioError(const std::string& what) : std::runtime_error(what) {}
  ScenarioError(TextPosition at, const std::string& what);
  const std::optional<TextPosition>& at() const { return at_; }

 private:
  std::optional<TextPosition> at_;
};

inline constexpr int kMaxWaitMs = 10 * 60 * 1000;
inline constexpr double kMaxDisplaySide = 16384;

// Reads a scenario from its JSON text. `folder` is the scenario file's folder, against which the
// asset folder is resolved. Throws ScenarioError.
// With `assetsMustExist`, an asset folder that does not exist is refused too.
Scenario parseScenario(std::string_view text, const std::filesystem::path& folder,
                       bool assetsMustExist = false);

// Reads the scenario file at `path`. Throws ScenarioError, also when the file cannot be read or
// the asset folder it names does not exist; its message begins with the file's path, and the line
// and column of the problem as compilers give them ("scenarios/legal.json:3:14: ...").
Scenario loadScenario(const std::filesystem::path& path);

}  // namespace preview

#endif  // PREVIEW_SCENARIO_H
