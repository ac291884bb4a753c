/*
 * Turns a scenario's JSON text into the typed steps, display and method sets that the preview
 * plays, and refuses bad input at the exact place it occurs. Control runs from loadScenario, which
 * reads the bytes, through parseScenario to readScenario, which walks the document and hands each
 * part to a small reader for its shape. The readers throw a Refusal that carries a byte offset,
 * and parseScenario alone turns it into a ScenarioError with line and column, so they must run
 * beneath it. Each step is dispatched through one table of action names, which also supplies the
 * list in the error messages. Asset markers are replaced last, once the folder and all steps are
 * known.
 */
#include "scenario.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>

#include "json_reader.h"
#include "value_json.h"

namespace preview {

namespace {

// Files larger than this are refused before they are read: a scenario is a few kilobytes.
constexpr std::uintmax_t kMaxScenarioBytes = 16 * 1024 * 1024;

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// What is wrong and the byte of the text where it lies; parseScenario turns it into a
// ScenarioError with the line and column.
struct Refusal {
  size_t at;
  std::string what;
};

// Throws a Refusal, which is not derived from std::exception, so a reader called outside
// parseScenario's try would let it pass handlers for standard exceptions. An empty `where` marks a
// problem at the top level and gives the message without a leading colon. Being noreturn, it lets
// callers dereference a pointer right after a null check that fails.
[[noreturn]] void failAt(size_t at, const std::string& where, const std::string& what) {
  throw Refusal{at, where.empty() ? what : where + ": " + what};
}

// A problem with a value, found where it begins.
[[noreturn]] void fail(const JsonValue& value, const std::string& where, const std::string& what) {
  failAt(value.place.value, where, what);
}

// A problem with a member of an object, found at its key.
[[noreturn]] void failAtKey(const JsonValue& member, const std::string& where,
                            const std::string& what) {
  failAt(member.place.key, where, what);
}

// Checks the type first and the range after it, both limits included. The number comes back
// unchanged, never clamped.
double readNumber(const JsonValue& value, const std::string& where, const std::string& key,
                  double min, double max) {
  if (!value.isNumber())
    fail(value, where, inQuotes(key) + " must be a number, not " + describeJsonType(value));
  double number = value.asNumber();
  // Written as a negated "inside the range" so that a NaN, for which both comparisons are false,
  // is refused too.
  if (!(number >= min && number <= max)) {
    char range[96];
    // %g prints six significant digits, enough for the limits passed here, such as 0.25 or 16384.
    // A longer limit would be rounded in the message, though the check itself would still use the
    // full value.
    std::snprintf(range, sizeof range, " must be from %g to %g", min, max);
    fail(value, where, inQuotes(key) + range);
  }
  return number;
}

// Accepts integers from 0 to 600000, which is kMaxWaitMs, ten minutes. A fraction is refused by
// the type check instead of being rounded.
int readMilliseconds(const JsonValue& value, const std::string& where, const std::string& key) {
  if (!value.isInteger()) {
    fail(value, where,
         inQuotes(key) + " must be an integer number of milliseconds, not " +
             describeJsonType(value));
  }
  int64_t ms = value.asInteger();
  if (ms < 0 || ms > kMaxWaitMs) {
    fail(value, where, inQuotes(key) + " must be from 0 to " + std::to_string(kMaxWaitMs) + " ms");
  }
  // The range check above makes this narrowing lossless: it must stay before the cast, since an
  // int64_t can hold values that an int can't.
  return static_cast<int>(ms);
}

// Returns a reference into `value`, not a copy, so the JSON document must outlive its use; the
// steps copy the text into their own strings. `allowEmpty` is true where an empty text has a
// meaning of its own or gets a better message from the caller.
const std::string& readText(const JsonValue& value, const std::string& where,
                            const std::string& key, bool allowEmpty) {
  if (!value.isString())
    fail(value, where, inQuotes(key) + " must be a text, not " + describeJsonType(value));
  if (!allowEmpty && value.asString().empty())
    fail(value, where, inQuotes(key) + " must not be empty");
  return value.asString();
}

// For actions without an argument, such as { "pop": true }. A false is refused rather than read as
// "skip this step", so a step can't silently do nothing.
void readTrue(const JsonValue& value, const std::string& where, const std::string& key) {
  if (!value.isBool() || !value.asBool()) fail(value, where, inQuotes(key) + " must be true");
}

// A coordinate: a number of logical pixels, or a text "N%" with N from 0 to 100. Returns the
// pixels or the fraction, and whether it is a fraction.
std::pair<double, bool> readCoordinate(const JsonValue& value, const std::string& where,
                                       const std::string& key) {
  // Pixels may be negative, down to -16384, so a point can lie outside the display on any side.
  // The limits are the same for x and y.
  if (value.isNumber())
    return {readNumber(value, where, key, -kMaxDisplaySide, kMaxDisplaySide), false};
  // Relies on the caller having checked that a value which is no number is a text; readPoint does
  // so before it calls.
  const std::string& text = value.asString();
  // Starts outside the valid range: from_chars leaves it untouched when the number overflows, as
  // in "1e999%", and the range check below then refuses the -1.
  double percent = -1;
  const char* end = text.data() + text.size();
  // The number must fill everything before the percent sign, hence the comparison with end - 1.
  // "50%" reads 50 and stops at the sign; "5 %" stops at the space and is refused, as are " 5%"
  // and "+5%", since from_chars skips neither blanks nor a plus. The size test comes first so that
  // back() is not called on an empty text.
  bool read = text.size() >= 2 && text.back() == '%' &&
              std::from_chars(text.data(), end - 1, percent).ptr == end - 1;
  if (!read || !(percent >= 0 && percent <= 100)) {
    fail(value, where,
         inQuotes(key) + ": " + inQuotes(text) +
             " is no percentage of the display (from \"0%\" to \"100%\")");
  }
  // "25%" becomes 0.25 with the flag set; Point::on multiplies it by the display's side later, as
  // the display can change between steps.
  return {percent / 100, true};
}

// Checks the array, its length and both element types in that order, so that the indexing is valid
// and readCoordinate meets its precondition. The two coordinates are independent: ["50%", 20] is
// half the width and 20 pixels down.
Point readPoint(const JsonValue& value, const std::string& where, const std::string& key) {
  auto coordinate = [](const JsonValue& v) { return v.isNumber() || v.isString(); };
  if (!value.isArray() || value.asArray().size() != 2 || !coordinate(value.asArray()[0]) ||
      !coordinate(value.asArray()[1])) {
    fail(value, where, inQuotes(key) + " must be a point [x, y] of two numbers or percentages");
  }
  const JsonArray& xy = value.asArray();
  auto [x, xOfWidth] = readCoordinate(xy[0], where, key);
  auto [y, yOfHeight] = readCoordinate(xy[1], where, key);
  return {x, y, xOfWidth, yOfHeight};
}

// A shot's name becomes part of a file name, so it may not leave the shots folder.
const std::string& readShotName(const JsonValue& value, const std::string& where) {
  // An empty name is refused here already, before the checks on its characters.
  const std::string& name = readText(value, where, "shot", false);
  bool plain = name != "." && name != ".." && name.size() <= 200;
  for (char c : name) {
    // Both separators are refused on every platform, so a scenario means the same everywhere. The
    // cast matters where char is signed: without it the bytes of a non-ASCII UTF-8 name would be
    // negative, fall below 0x20 and be refused as control characters.
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) plain = false;
  }
  if (!plain)
    fail(value, where, "\"shot\" must be a plain file name (no folders, at most 200 bytes)");
  return name;
}

// Refuses the first key not in `allowed`, so a misspelt optional key is reported instead of being
// ignored. `expected` is the same list in words, written by hand at each call: a new key has to be
// added to both, and to the reader that looks it up.
void checkKeys(const JsonObject& object, const std::string& where,
               std::initializer_list<std::string_view> allowed, const char* expected) {
  for (const auto& [key, value] : object) {
    bool known = false;
    for (std::string_view name : allowed) known = known || key == name;
    if (!known)
      failAtKey(value, where, "unknown key " + inQuotes(key) + " (expected " + expected + ")");
  }
}

// Collects only the fields that are written, each with its own limits; the rest stay unset, so
// that appliedTo can tell "left out" from zero. It serves both the scenario's own display and a
// display step.
DisplayChange readDisplay(const JsonValue& value, const std::string& where) {
  if (!value.isObject())
    fail(value, where,
         std::string("\"display\" must be an object, not ") + describeJsonType(value));
  const JsonObject& object = value.asObject();
  checkKeys(object, where, {"width", "height", "pixelRatio", "insets", "keyboard", "textScale"},
            "width, height, pixelRatio, insets, keyboard or textScale");
  DisplayChange change;
  // Problems inside the object name it too: "display" at the top level, "step 3: display" within a
  // step.
  std::string in = where.empty() ? "display" : where + ": display";
  if (const JsonValue* v = value.find("width"))
    change.width = readNumber(*v, in, "width", 1, kMaxDisplaySide);
  if (const JsonValue* v = value.find("height"))
    change.height = readNumber(*v, in, "height", 1, kMaxDisplaySide);
  if (const JsonValue* v = value.find("pixelRatio"))
    change.pixelRatio = readNumber(*v, in, "pixelRatio", 0.25, 8);
  if (const JsonValue* v = value.find("keyboard"))
    change.keyboard = readNumber(*v, in, "keyboard", 0, kMaxDisplaySide);
  if (const JsonValue* v = value.find("textScale"))
    change.textScale = readNumber(*v, in, "textScale", 0.25, 8);
  if (const JsonValue* v = value.find("insets")) {
    // Insets come as all four or none, so a single side can't be changed alone: [0, 24, 0, 0] sets
    // the top to 24 and the other three to zero. The length check must precede the indexing below.
    if (!v->isArray() || v->asArray().size() != 4) {
      fail(*v, in, "\"insets\" must be an array of four numbers: left, top, right, bottom");
    }
    const JsonArray& insets = v->asArray();
    change.insetLeft = readNumber(insets[0], in, "insets", 0, kMaxDisplaySide);
    change.insetTop = readNumber(insets[1], in, "insets", 0, kMaxDisplaySide);
    change.insetRight = readNumber(insets[2], in, "insets", 0, kMaxDisplaySide);
    change.insetBottom = readNumber(insets[3], in, "insets", 0, kMaxDisplaySide);
  }
  return change;
}

// `ms` and `hold` keep the defaults of step::Drag, 300 and false, when they are left out. Both end
// points are required.
step::Drag readDrag(const JsonValue& value, const std::string& where) {
  if (!value.isObject()) {
    fail(value, where,
         "\"drag\" must be an object { \"from\": [x, y], \"to\": [x, y], \"ms\": 300 }");
  }
  checkKeys(value.asObject(), where, {"from", "to", "ms", "hold"}, "from, to, ms or hold");
  const JsonValue* from = value.find("from");
  const JsonValue* to = value.find("to");
  if (!from || !to) fail(value, where, "\"drag\" needs \"from\" and \"to\"");
  step::Drag drag{readPoint(*from, where, "from"), readPoint(*to, where, "to")};
  if (const JsonValue* ms = value.find("ms")) drag.ms = readMilliseconds(*ms, where, "ms");
  if (const JsonValue* hold = value.find("hold")) {
    if (!hold->isBool())
      fail(*hold, where,
           std::string("\"hold\" must be true or false, not ") + describeJsonType(*hold));
    drag.hold = hold->asBool();
  }
  return drag;
}

step::Expect readExpect(const JsonValue& value, const std::string& where) {
  // The short form "expect": "name" leaves `args` unset, which lets any arguments match; the
  // object form without "args" does the same.
  if (value.isString()) return {readText(value, where, "expect", false), std::nullopt};
  if (!value.isObject()) {
    fail(value, where,
         "\"expect\" must be a method name or an object { \"method\": M, \"args\": A }");
  }
  checkKeys(value.asObject(), where, {"method", "args"}, "method or args");
  const JsonValue* method = value.find("method");
  if (!method) fail(value, where, "\"expect\" needs a \"method\"");
  step::Expect expect{readText(*method, where, "method", false), std::nullopt};
  if (const JsonValue* args = value.find("args")) expect.args = *args;
  return expect;
}

// A reply or an answer as a scenario writes it: { "ok": VALUE } (a success), { "error": CODE,
// "message": M, "details": D } (message and details may be left out) or { "none": true } (no
// envelope, as from a side without a handler). Without any of them it is a success holding null
// when `okByDefault`, and refused otherwise. Other keys of the object are the caller's to check.
sdkui::Envelope readEnvelope(const JsonValue& value, const std::string& where,
                             const std::string& key, bool okByDefault) {
  const JsonValue* ok = value.find("ok");
  const JsonValue* error = value.find("error");
  const JsonValue* none = value.find("none");
  const JsonValue* message = value.find("message");
  const JsonValue* details = value.find("details");
  // Counts which of the three kinds are present, as a comparison yields 0 or 1. { "ok": 1, "none":
  // true } gives 2 and is refused, while 0 is left to `okByDefault` below.
  const int kinds = (ok != nullptr) + (error != nullptr) + (none != nullptr);
  if (kinds > 1)
    fail(value, where, inQuotes(key) + " holds more than one of \"ok\", \"error\" and \"none\"");
  // Comes before the check for a missing kind: otherwise { "message": "x" } would be reported as
  // lacking a kind in a reply, and in an answer would pass as a success with the message dropped.
  if (error == nullptr && (message != nullptr || details != nullptr)) {
    failAtKey(message != nullptr ? *message : *details, where,
              "\"message\" and \"details\" belong only to an \"error\"");
  }
  if (kinds == 0 && !okByDefault)
    fail(value, where, inQuotes(key) + " needs \"ok\", \"error\" or \"none\"");
  if (none != nullptr) {
    readTrue(*none, where, "none");
    return sdkui::Envelope::notHandled();
  }
  if (error != nullptr) {
    // Left unset when there is no "message", so an absent message stays distinct from an empty
    // one, which is allowed here, as is an empty error code.
    std::optional<std::string> text;
    if (message != nullptr) text = readText(*message, where, "message", true);
    return sdkui::Envelope::error(readText(*error, where, "error", true), std::move(text),
                                  details != nullptr ? toValue(*details) : sdkui::Value());
  }
  // Reached with "ok" or, when `okByDefault` holds, with no kind at all; the latter gives a
  // success with a default value.
  return sdkui::Envelope::success(ok != nullptr ? toValue(*ok) : sdkui::Value());
}

// A reply has to state its kind, so {} is refused here although readAnswer accepts an object
// without one. The keys are checked first because readEnvelope looks up the ones it knows and
// passes over others.
sdkui::Envelope readReply(const JsonValue& value, const std::string& where) {
  if (!value.isObject()) {
    fail(value, where,
         "\"reply\" must be an object { \"ok\": VALUE }, { \"error\": CODE } or "
         "{ \"none\": true }");
  }
  checkKeys(value.asObject(), where, {"ok", "error", "message", "details", "none"},
            "ok, error, message, details or none");
  return readEnvelope(value, where, "reply", /*okByDefault=*/false);
}

// The short form "answer": "name" is a success with an empty value for the oldest open call of
// that method. In the object form "method" and "call" sit beside the envelope's keys, so the
// allowed list here covers both groups.
step::Answer readAnswer(const JsonValue& value, const std::string& where) {
  if (value.isString()) {
    return {readText(value, where, "answer", false), std::nullopt, sdkui::Envelope::success({})};
  }
  if (!value.isObject()) {
    fail(value, where,
         "\"answer\" must be a method name or an object { \"method\": M, \"call\": N, "
         "\"ok\": VALUE }");
  }
  checkKeys(value.asObject(), where,
            {"method", "call", "ok", "error", "message", "details", "none"},
            "method, call, ok, error, message, details or none");
  const JsonValue* method = value.find("method");
  if (!method) fail(value, where, "\"answer\" needs a \"method\"");
  step::Answer answer{readText(*method, where, "method", false), std::nullopt,
                      readEnvelope(value, where, "answer", /*okByDefault=*/true)};
  if (const JsonValue* call = value.find("call")) {
    // The upper limit keeps the cast to int below from losing digits. isInteger is tested first,
    // as the later tests read the value as an integer.
    if (!call->isInteger() || call->asInteger() < 1 || call->asInteger() > INT32_MAX)
      fail(*call, where, "\"call\" must be a whole number from 1 on");
    answer.call = static_cast<int>(call->asInteger());
  }
  return answer;
}

// Matches the names exactly, case included, so "tab" is refused. The lookup ends in fail, which
// doesn't return, so no value is needed after it.
step::Key readKey(const JsonValue& value, const std::string& where) {
  static const std::array<std::pair<std::string_view, step::Key>, 5> kKeys{{
      {"Tab", {sdkui::host::Key::kTab, false}},
      {"Shift+Tab", {sdkui::host::Key::kTab, true}},
      {"Enter", {sdkui::host::Key::kEnter, false}},
      {"Space", {sdkui::host::Key::kSpace, false}},
      {"Escape", {sdkui::host::Key::kEscape, false}},
  }};
  // An empty text is let through so that it gets the message listing the valid keys, not the
  // general one about empty texts.
  const std::string& name = readText(value, where, "key", true);
  for (const auto& [text, key] : kKeys) {
    if (name == text) return key;
  }
  fail(value, where,
       "\"key\" must be \"Tab\", \"Shift+Tab\", \"Enter\", \"Space\" or \"Escape\", not \"" + name +
           "\"");
}

using ActionReader = std::function<Action(const JsonValue& value, const std::string& where)>;

// One row of the action table: the key that selects the action in a step, and the function that
// turns that key's value into the Action.
struct ActionKind {
  std::string_view key;
  ActionReader read;
};

// The single list of actions, built on first use; readStep dispatches on it and actionList prints
// it. To add an action, extend the Action variant, add a row and raise the size in both places. A
// size larger than the number of rows would still compile, but leave a row with an empty key and
// an empty function, which an empty key in a step would match.
const std::array<ActionKind, 22>& actionKinds() {
  static const std::array<ActionKind, 22> kinds{{
      {"push",
       [](const JsonValue& v, const std::string& w) -> Action {
         return step::Push{readText(v, w, "push", true)};
       }},
      {"pop",
       [](const JsonValue& v, const std::string& w) -> Action {
         readTrue(v, w, "pop");
         return step::Pop{};
       }},
      {"send",
       [](const JsonValue& v, const std::string& w) -> Action {
         // `args` and `reply` stand beside "send" in the step object, not within its value, so
         // readStep fills them in afterwards.
         return step::Send{readText(v, w, "send", false), nullptr, std::nullopt};
       }},
      {"frame",
       [](const JsonValue& v, const std::string& w) -> Action {
         readTrue(v, w, "frame");
         return step::Frame{};
       }},
      {"wait",
       [](const JsonValue& v, const std::string& w) -> Action {
         return step::Wait{readMilliseconds(v, w, "wait")};
       }},
      {"shot",
       [](const JsonValue& v, const std::string& w) -> Action {
         return step::Shot{readShotName(v, w)};
       }},
      {"tap",
       [](const JsonValue& v, const std::string& w) -> Action {
         return step::Tap{readText(v, w, "tap", false)};
       }},
      {"tapAt",
       [](const JsonValue& v, const std::string& w) -> Action {
         return step::TapAt{readPoint(v, w, "tapAt")};
       }},
      {"drag", [](const JsonValue& v, const std::string& w) -> Action { return readDrag(v, w); }},
      {"release",
       [](const JsonValue& v, const std::string& w) -> Action {
         readTrue(v, w, "release");
         return step::Release{};
       }},
      {"type",
       [](const JsonValue& v, const std::string& w) -> Action {
         return step::Type{readText(v, w, "type", true)};
       }},
      {"reveal",
       [](const JsonValue& v, const std::string& w) -> Action {
         return step::Reveal{readText(v, w, "reveal", false)};
       }},
      {"display",
       [](const JsonValue& v, const std::string& w) -> Action {
         return step::SetDisplay{readDisplay(v, w)};
       }},
      {"expect",
       [](const JsonValue& v, const std::string& w) -> Action { return readExpect(v, w); }},
      {"expectNone",
       [](const JsonValue& v, const std::string& w) -> Action {
         readTrue(v, w, "expectNone");
         return step::ExpectNone{};
       }},
      {"answer",
       [](const JsonValue& v, const std::string& w) -> Action { return readAnswer(v, w); }},
      {"see",
       [](const JsonValue& v, const std::string& w) -> Action {
         return step::See{readText(v, w, "see", false)};
       }},
      {"notSee",
       [](const JsonValue& v, const std::string& w) -> Action {
         return step::NotSee{readText(v, w, "notSee", false)};
       }},
      {"quit",
       [](const JsonValue& v, const std::string& w) -> Action {
         readTrue(v, w, "quit");
         return step::Quit{};
       }},
      {"a11y",
       [](const JsonValue& v, const std::string& w) -> Action {
         readTrue(v, w, "a11y");
         return step::ReadTree{};
       }},
      {"activate",
       [](const JsonValue& v, const std::string& w) -> Action {
         return step::Activate{readText(v, w, "activate", false)};
       }},
      {"key", [](const JsonValue& v, const std::string& w) -> Action { return readKey(v, w); }},
  }};
  return kinds;
}

// "push, pop, ... or quit", for the messages that list what a step may hold.
const std::string& actionList() {
  // Built once from the table, so the messages follow it without further edits. The last entry is
  // joined with " or " and the others with commas: three keys a, b and c would read "a, b or c".
  static const std::string list = [] {
    std::string text;
    const auto& kinds = actionKinds();
    for (size_t i = 0; i < kinds.size(); ++i) {
      if (i > 0) text += i + 1 == kinds.size() ? " or " : ", ";
      text += kinds[i].key;
    }
    return text;
  }();
  return list;
}

// Works in two passes: the loop finds the one action and sets "args" and "reply" aside, then the
// action is read and the extras are attached. This makes the order of keys irrelevant, so "args"
// may stand before "send".
Step readStep(const JsonValue& value, std::string where) {
  if (!value.isObject())
    fail(value, where, std::string("a step must be an object, not ") + describeJsonType(value));
  const ActionKind* found = nullptr;
  const JsonValue* argument = nullptr;
  const JsonValue* args = nullptr;
  const JsonValue* reply = nullptr;
  for (const auto& [key, member] : value.asObject()) {
    if (key == "args" || key == "reply") {
      (key == "args" ? args : reply) = &member;
      continue;
    }
    const ActionKind* kind = nullptr;
    for (const ActionKind& candidate : actionKinds()) {
      if (candidate.key == key) kind = &candidate;
    }
    if (!kind) {
      // Fails at the key rather than at its value, as the key is what is misspelt.
      failAtKey(member, where, "unknown key " + inQuotes(key) + " (expected " + actionList() + ")");
    }
    // A step holds exactly one action. Two in one object would leave their order unclear, so the
    // second one met is refused, at its key.
    if (found) {
      failAtKey(member, where,
                "one step holds two actions, " + inQuotes(found->key) + " and " + inQuotes(key));
    }
    found = kind;
    argument = &member;
  }
  if (!found) fail(value, where, "the step has no action (expected " + actionList() + ")");
  Action action = found->read(*argument, where);
  // Null unless the action is a Send. It points into `action`, so the arguments and the reply must
  // be written through it before `action` is moved into the result.
  auto* send = std::get_if<step::Send>(&action);
  // Both extras are refused on any other action, which also guarantees that `send` is not null
  // where it is dereferenced below.
  for (const JsonValue* extra : {args, reply}) {
    if (extra && !send) {
      failAtKey(*extra, where,
                std::string(extra == args ? "\"args\"" : "\"reply\"") +
                    " belongs only to a \"send\" step");
    }
  }
  if (args) send->args = *args;
  if (reply) send->reply = readReply(*reply, where);
  return {std::move(action), std::move(where)};
}

// An empty `prefix` stands for the scenario's main list, otherwise it names the list, as in `on
// "next"`. An empty array is accepted and gives no steps.
std::vector<Step> readSteps(const JsonValue& value, const std::string& prefix) {
  std::string in = prefix.empty() ? "\"steps\"" : prefix;
  if (!value.isArray())
    fail(value, in, "must be an array of steps, not " + std::string(describeJsonType(value)));
  std::vector<Step> steps;
  steps.reserve(value.asArray().size());
  int number = 0;
  for (const JsonValue& item : value.asArray()) {
    ++number;
    // Steps count from 1 within their own list: "step 3" in the main one, `on "next", step 1` in a
    // list for an action name. The text is kept in Step::where for messages while the scenario
    // plays.
    std::string where = (prefix.empty() ? "" : prefix + ", ") + "step " + std::to_string(number);
    steps.push_back(readStep(item, std::move(where)));
  }
  return steps;
}

// A host hands the module paths of its own files, such as a picture the user picked. A text of a
// send's or an expect's arguments that begins with "{assets}" names a file in the asset folder:
// the marker becomes the folder's path.
constexpr std::string_view kAssetsMarker = "{assets}";

// Walks a JSON value in place, through nested arrays and objects. Member names are left as they
// are, as is a marker that doesn't open the text; numbers, booleans and nulls match no branch.
void expandAssetPaths(JsonValue& value, const std::filesystem::path& assets,
                      const std::string& where) {
  if (auto* text = std::get_if<std::string>(&value.data)) {
    if (!text->starts_with(kAssetsMarker)) return;
    if (assets.empty())
      fail(value, where, "\"{assets}\" names the asset folder, but there is none");
    // "{assets}/x" in the folder "dir/" is "dir/x".
    std::string folder = assets.string();
    // Drops the folder's closing slash only when the text brings one right after the marker, so
    // the two don't double. A bare "{assets}" in "dir/" stays "dir/".
    if (folder.ends_with('/') && text->size() > kAssetsMarker.size() &&
        (*text)[kAssetsMarker.size()] == '/') {
      folder.pop_back();
    }
    *text = folder + text->substr(kAssetsMarker.size());
  } else if (auto* array = std::get_if<JsonArray>(&value.data)) {
    for (JsonValue& item : *array) expandAssetPaths(item, assets, where);
  } else if (auto* object = std::get_if<JsonObject>(&value.data)) {
    for (auto& [key, member] : *object) expandAssetPaths(member, assets, where);
  }
}

// Changes the steps' own copies of the arguments, as the parsed document is const. Other steps are
// passed over, and so is a send's expected reply, where the marker stays as written.
void expandAssetPaths(std::vector<Step>& steps, const std::filesystem::path& assets) {
  for (Step& step : steps) {
    if (auto* send = std::get_if<step::Send>(&step.action)) {
      expandAssetPaths(send->args, assets, step.where);
    } else if (auto* expect = std::get_if<step::Expect>(&step.action); expect && expect->args) {
      expandAssetPaths(*expect->args, assets, step.where);
    }
  }
}

}  // namespace

// Takes the display by value and returns the changed copy, so the caller's own stays as it was
// until assigned. A change with only a width of 800, applied to 400 by 900, gives 800 by 900.
Display DisplayChange::appliedTo(Display display) const {
  display.width = width.value_or(display.width);
  display.height = height.value_or(display.height);
  display.pixelRatio = pixelRatio.value_or(display.pixelRatio);
  display.insetLeft = insetLeft.value_or(display.insetLeft);
  display.insetTop = insetTop.value_or(display.insetTop);
  display.insetRight = insetRight.value_or(display.insetRight);
  display.insetBottom = insetBottom.value_or(display.insetBottom);
  display.keyboardInset = keyboard.value_or(display.keyboardInset);
  display.textScale = textScale.value_or(display.textScale);
  return display;
}

// A fraction is scaled and a pixel value passes through: x 0.5 of the width and y 20 on a display
// 400 wide give (200, 20). The result has both flags false, so applying it again changes nothing.
Point Point::on(const Display& display) const {
  return {xOfWidth ? x * display.width : x, yOfHeight ? y * display.height : y};
}

namespace {

// Reads the parts in an order that later checks need: "assets" before the markers are expanded,
// and "unhandled" before "held". It stops at the first problem, so one run reports one.
Scenario readScenario(std::string_view text, const std::filesystem::path& folder,
                      bool assetsMustExist) {
  const JsonValue document = readJson(text);
  if (!document.isObject()) fail(document, "", "the scenario must be a JSON object");
  checkKeys(document.asObject(), "", {"display", "assets", "steps", "on", "unhandled", "held"},
            "display, assets, steps, on, unhandled or held");

  Scenario scenario;
  if (const JsonValue* display = document.find("display")) {
    // Starts from the default Display, so a scenario that writes only some fields gets the
    // defaults for the others.
    scenario.display = readDisplay(*display, "").appliedTo(scenario.display);
  }
  if (const JsonValue* assets = document.find("assets")) {
    const std::string& path = readText(*assets, "", "assets", false);
    // An absolute path replaces `folder`, as the / operator of paths does. Normalizing is done on
    // the text alone: "/a/scenarios" with "../pictures/" gives "/a/pictures/", and the closing
    // slash it keeps is the one expandAssetPaths allows for.
    scenario.assets = (folder / std::filesystem::path(path)).lexically_normal();
    std::error_code error;
    // With an error code the query doesn't throw; a folder that can't be examined counts as
    // missing.
    if (assetsMustExist && !std::filesystem::is_directory(scenario.assets, error)) {
      fail(*assets, "", "\"assets\": no such folder " + scenario.assets.string());
    }
  }
  const JsonValue* steps = document.find("steps");
  if (!steps) fail(document, "", "the scenario has no \"steps\"");
  scenario.steps = readSteps(*steps, "");
  if (const JsonValue* on = document.find("on")) {
    if (!on->isObject()) {
      fail(*on, "\"on\"", "must be an object of action names and their steps");
    }
    for (const auto& [name, list] : on->asObject()) {
      if (name.empty()) failAtKey(list, "\"on\"", "an action name must not be empty");
      // The name goes into the prefix, so a problem in one of these lists says which action name
      // it belongs to.
      scenario.on.emplace(name, readSteps(list, "on " + inQuotes(name)));
    }
  }
  if (const JsonValue* unhandled = document.find("unhandled")) {
    if (!unhandled->isArray())
      fail(*unhandled, "\"unhandled\"", "must be an array of method names");
    for (const JsonValue& name : unhandled->asArray()) {
      scenario.unhandled.insert(readText(name, "\"unhandled\"", "unhandled", false));
    }
  }
  if (const JsonValue* held = document.find("held")) {
    if (!held->isArray()) fail(*held, "\"held\"", "must be an array of method names");
    for (const JsonValue& name : held->asArray()) {
      const std::string& method = readText(name, "\"held\"", "held", false);
      // Needs scenario.unhandled to be complete, so the "held" block must stay after the one
      // above. The conflict is reported at the name within "held".
      if (scenario.unhandled.contains(method)) {
        fail(name, "\"held\"",
             inQuotes(method) + " is unhandled too; a call gets no answer or a later one");
      }
      scenario.held.insert(method);
    }
  }
  // Done inside readScenario because a marker without an asset folder throws a Refusal, which
  // parseScenario has to catch. Without "assets" the folder is empty, and the first marker found
  // is refused.
  expandAssetPaths(scenario.steps, scenario.assets);
  for (auto& [name, steps] : scenario.on) expandAssetPaths(steps, scenario.assets);
  return scenario;
}

}  // namespace

// Puts the position in front, as in "3:14: step 2: ...", and keeps it for at() as well, so that
// callers needn't parse the message.
ScenarioError::ScenarioError(TextPosition at, const std::string& what)
    : std::runtime_error(std::to_string(at.line) + ":" + std::to_string(at.column) + ": " + what),
      at_(at) {}

// The boundary between offsets and positions: syntax errors from the JSON reader and refusals from
// the readers both carry a byte offset into `text`, which is turned into line and column only
// here, on failure. Other exceptions pass through unchanged.
Scenario parseScenario(std::string_view text, const std::filesystem::path& folder,
                       bool assetsMustExist) {
  try {
    return readScenario(text, folder, assetsMustExist);
  } catch (const JsonSyntaxError& error) {
    throw ScenarioError(positionIn(text, error.offset()), error.what());
  } catch (const Refusal& refusal) {
    throw ScenarioError(positionIn(text, refusal.at), refusal.what);
  }
}

Scenario loadScenario(const std::filesystem::path& path) {
  std::error_code error;
  // Also turns away folders and special files such as pipes, whose size would say nothing about
  // how much a read delivers.
  if (!std::filesystem::is_regular_file(path, error)) {
    throw ScenarioError(path.string() + ": no such scenario file");
  }
  std::uintmax_t size = std::filesystem::file_size(path, error);
  // `error` must be looked at along with the size, since this form of file_size reports failure
  // through it instead of throwing.
  if (error || size > kMaxScenarioBytes) {
    throw ScenarioError(path.string() + ": the file is too large or cannot be read");
  }
  // Binary mode keeps the bytes as they are in the file, with no translation of line ends, so that
  // offsets into the text match the file.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // Catches a failed open, which sets the state of `in`. An empty file sets the failure on `bytes`
  // instead, so it goes on to the parser as an empty text.
  if (!in) throw ScenarioError(path.string() + ": the file cannot be read");
  try {
    // Made absolute first because a bare "a.json" has an empty parent path; this way the assets
    // are resolved against the current folder's full path.
    return parseScenario(bytes.str(), std::filesystem::absolute(path, error).parent_path(),
                         /*assetsMustExist=*/true);
  } catch (const ScenarioError& problem) {
    // As compilers name a place: FILE:LINE:COLUMN: what is wrong.
    throw ScenarioError(path.string() + ":" + problem.what());
  }
}

}  // namespace preview
