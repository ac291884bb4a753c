#include "recording/scenario_writer.h"

#include <sdkui/sdkui.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <type_traits>
#include <utility>
#include <vector>

#include "bridge/utf8_text.h"
#include "recording/last_pairs.h"
#include "widgets/display_metrics.h"

namespace sdkui {
namespace {

// What a scenario accepts (tools/preview/scenario.cpp reads within these bounds).
constexpr double kMaxSide = 16384;
constexpr double kMinPixelRatio = 0.25;
constexpr double kMaxPixelRatio = 8;
constexpr double kMinTextScale = 0.25;
constexpr double kMaxTextScale = 8;
constexpr size_t kMaxShotName = 200;
constexpr int64_t kMaxMilliseconds = 10 * 60 * 1000;

void appendInteger(std::string& out, int64_t number) {
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
  out.append(buffer, end);
}

// A double that reads back as a double: with a point or an exponent.
void appendDouble(std::string& out, double number) {
  if (!std::isfinite(number)) {
    out += "null";
    return;
  }
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
  const std::string_view text(buffer, static_cast<size_t>(end - buffer));
  out += text;
  if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

// A size or a time, where integers and doubles mean the same: whole numbers without a point.
void appendMeasure(std::string& out, double number) {
  if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 1e15) {
    appendInteger(out, static_cast<int64_t>(number));
  } else {
    appendDouble(out, number);
  }
}

double within(double number, double low, double high, double otherwise) {
  if (!std::isfinite(number)) return otherwise;
  return std::clamp(number, low, high);
}

// The display as a scenario can hold it: sizes the module would draw the same way.
DisplayMetrics scenarioDisplay(const DisplayMetrics& d) {
  DisplayMetrics out;
  out.width = within(d.width, 1, kMaxSide, 1);
  out.height = within(d.height, 1, kMaxSide, 1);
  // A ratio or a factor that is not above 0 counts as 1, as the module takes it.
  out.pixelRatio =
      d.pixelRatio > 0 ? within(d.pixelRatio, kMinPixelRatio, kMaxPixelRatio, 1) : double{1};
  out.insetLeft = within(d.insetLeft, 0, kMaxSide, 0);
  out.insetTop = within(d.insetTop, 0, kMaxSide, 0);
  out.insetRight = within(d.insetRight, 0, kMaxSide, 0);
  out.insetBottom = within(d.insetBottom, 0, kMaxSide, 0);
  out.keyboardInset = within(d.keyboardInset, 0, kMaxSide, 0);
  out.textScale =
      d.textScale > 0 ? within(d.textScale, kMinTextScale, kMaxTextScale, 1) : double{1};
  return out;
}

// The members of a display object, those of `display` that differ from `before` (all with none).
std::string displayMembers(const DisplayMetrics& given, const DisplayMetrics* before) {
  const DisplayMetrics d = scenarioDisplay(given);
  const DisplayMetrics b = before != nullptr ? scenarioDisplay(*before) : DisplayMetrics{};
  std::string out;
  auto member = [&](const char* name, double value, double old) {
    if (before != nullptr && value == old) return;
    if (!out.empty()) out += ", ";
    out += '"';
    out += name;
    out += "\": ";
    appendMeasure(out, value);
  };
  member("width", d.width, b.width);
  member("height", d.height, b.height);
  member("pixelRatio", d.pixelRatio, b.pixelRatio);
  const bool insetsChanged = d.insetLeft != b.insetLeft || d.insetTop != b.insetTop ||
                             d.insetRight != b.insetRight || d.insetBottom != b.insetBottom;
  if (before == nullptr || insetsChanged) {
    if (!out.empty()) out += ", ";
    out += "\"insets\": [";
    appendMeasure(out, d.insetLeft);
    out += ", ";
    appendMeasure(out, d.insetTop);
    out += ", ";
    appendMeasure(out, d.insetRight);
    out += ", ";
    appendMeasure(out, d.insetBottom);
    out += ']';
  }
  member("keyboard", d.keyboardInset, b.keyboardInset);
  member("textScale", d.textScale, b.textScale);
  return out;
}

void appendPercent(std::string& out, double percent) {
  const double rounded = std::round(within(percent, 0, 100, 0) * 1000) / 1000;
  out += '"';
  appendMeasure(out, rounded);
  out += "%\"";
}

void appendPoint(std::string& out, DisplayPoint point) {
  out += '[';
  appendPercent(out, point.xPercent);
  out += ", ";
  appendPercent(out, point.yPercent);
  out += ']';
}

// The members of an envelope: "ok", or "error" with "message" and "details", or "none".
void appendEnvelopeMembers(std::string& out, const Envelope& envelope) {
  switch (envelope.kind) {
    case Envelope::Kind::kSuccess:
      out += "\"ok\": ";
      appendJsonValue(out, envelope.result);
      return;
    case Envelope::Kind::kNotHandled:
      out += "\"none\": true";
      return;
    case Envelope::Kind::kError:
      break;
  }
  out += "\"error\": ";
  appendJsonText(out, envelope.errorCode);
  if (envelope.errorMessage) {
    out += ", \"message\": ";
    appendJsonText(out, *envelope.errorMessage);
  }
  if (!envelope.errorDetails.isNull()) {
    out += ", \"details\": ";
    appendJsonValue(out, envelope.errorDetails);
  }
}

// { "KEY": "TEXT" }
std::string textStep(std::string_view key, std::string_view text) {
  std::string out = "{\"";
  out += key;
  out += "\": ";
  appendJsonText(out, text);
  out += '}';
  return out;
}

template <typename Number>
void appendNumbers(std::string& out, const std::vector<Number>& numbers) {
  out += '[';
  for (size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) out += ", ";
    if constexpr (std::is_floating_point_v<Number>) {
      appendDouble(out, static_cast<double>(numbers[i]));
    } else {
      appendInteger(out, static_cast<int64_t>(numbers[i]));
    }
  }
  out += ']';
}

// A map as a JSON object. Each key as the object writes it, one after another; a key written twice
// is written with the pair a reader by text takes, since a JSON object holds a key once.
void appendMap(std::string& out, const ValueMap& map, const TextRewrite& rewrite) {
  std::string written;
  std::vector<size_t> ends;
  ends.reserve(map.size());
  for (const auto& pair : map) {
    if (const auto* text = pair.first.as<std::string>()) {
      appendJsonText(written, *text);
    } else {
      std::string keyText;
      appendJsonValue(keyText, pair.first, rewrite);
      appendJsonText(written, keyText);
    }
    ends.push_back(written.size());
  }
  std::vector<KeyText> keys;
  keys.reserve(map.size());
  for (size_t i = 0; i < map.size(); ++i) {
    const size_t begin = i > 0 ? ends[i - 1] : 0;
    keys.push_back(
        {std::string_view(written).substr(begin, ends[i] - begin), map[i].first.is<std::string>()});
  }
  out += '{';
  bool first = true;
  for (const size_t i : lastOfEachText(keys)) {
    if (!std::exchange(first, false)) out += ", ";
    out += keys[i].text;
    out += ": ";
    appendJsonValue(out, map[i].second, rewrite);
  }
  out += '}';
}

}  // namespace

void appendJsonText(std::string& out, std::string_view text) {
  out += '"';
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const size_t length = utf8SequenceLength(text.substr(i));
      if (length == 0) {
        out += "\xEF\xBF\xBD";  // the replacement character for a byte that is no UTF-8
        ++i;
      } else {
        out.append(text.substr(i, length));
        i += length;
      }
      continue;
    }
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", c);
          out += escape;
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  out += '"';
}

void appendJsonValue(std::string& out, const Value& value, const TextRewrite& rewrite) {
  std::visit(
      [&](const auto& held) {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          out += "null";
        } else if constexpr (std::is_same_v<T, bool>) {
          out += held ? "true" : "false";
        } else if constexpr (std::is_same_v<T, int64_t>) {
          appendInteger(out, held);
        } else if constexpr (std::is_same_v<T, double>) {
          appendDouble(out, held);
        } else if constexpr (std::is_same_v<T, std::string>) {
          std::optional<std::string> rewritten;
          if (rewrite) rewritten = rewrite(held);
          appendJsonText(out, rewritten ? *rewritten : held);
        } else if constexpr (std::is_same_v<T, BigInteger>) {
          out += "{\"bigInteger\": ";
          appendJsonText(out, held.hex);
          out += '}';
        } else if constexpr (std::is_same_v<T, ValueList>) {
          out += '[';
          for (size_t i = 0; i < held.size(); ++i) {
            if (i > 0) out += ", ";
            appendJsonValue(out, held[i], rewrite);
          }
          out += ']';
        } else if constexpr (std::is_same_v<T, ValueMap>) {
          appendMap(out, held, rewrite);
        } else {
          appendNumbers(out, held);
        }
      },
      value.storage());
}

std::string plainShotName(std::string_view name, std::string_view suffix) {
  std::string plain;
  for (char c : name) {
    const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    plain += (c == '/' || c == '\\' || control) ? '-' : c;
  }
  plain.resize(utf8Prefix(plain, kMaxShotName - std::min(suffix.size(), kMaxShotName)).size());
  if (plain.empty() || plain == "." || plain == "..") plain = "shot";
  plain += suffix;
  return plain;
}

DisplayPoint pointOnDisplay(double x, double y, const DisplayMetrics& display) {
  const DisplayMetrics d = scenarioDisplay(display);
  return {x / d.width * 100, y / d.height * 100};
}

namespace steps {

std::string push(std::string_view route) { return textStep("push", route); }

std::string pop() { return "{\"pop\": true}"; }

std::string send(std::string_view method, const Value& args, const Envelope& reply,
                 const TextRewrite& rewrite) {
  std::string out = "{\"send\": ";
  appendJsonText(out, method);
  out += ", \"args\": ";
  appendJsonValue(out, args, rewrite);
  out += ", \"reply\": {";
  appendEnvelopeMembers(out, reply);
  out += "}}";
  return out;
}

std::string expect(std::string_view method, const Value& args, const TextRewrite& rewrite) {
  std::string out = "{\"expect\": {\"method\": ";
  appendJsonText(out, method);
  out += ", \"args\": ";
  appendJsonValue(out, args, rewrite);
  out += "}}";
  return out;
}

std::string answer(std::string_view method, std::optional<int> call, const Envelope& envelope) {
  if (!call && envelope == Envelope::success({})) return textStep("answer", method);
  std::string out = "{\"answer\": {\"method\": ";
  appendJsonText(out, method);
  if (call) {
    out += ", \"call\": ";
    appendInteger(out, *call);
  }
  out += ", ";
  appendEnvelopeMembers(out, envelope);
  out += "}}";
  return out;
}

std::string tap(std::string_view name) { return textStep("tap", name); }

std::string tapAt(DisplayPoint at) {
  std::string out = "{\"tapAt\": ";
  appendPoint(out, at);
  out += '}';
  return out;
}

std::string drag(DisplayPoint from, DisplayPoint to, int64_t ms, bool hold) {
  std::string out = "{\"drag\": {\"from\": ";
  appendPoint(out, from);
  out += ", \"to\": ";
  appendPoint(out, to);
  out += ", \"ms\": ";
  appendInteger(out, std::clamp<int64_t>(ms, 0, kMaxMilliseconds));
  if (hold) out += ", \"hold\": true";
  out += "}}";
  return out;
}

std::string release() { return "{\"release\": true}"; }

std::string type(std::string_view text) { return textStep("type", text); }

std::optional<std::string> key(int key, uint32_t modifiers) {
  const bool shift = (modifiers & SDKUI_KEY_MOD_SHIFT) != 0;
  switch (key) {
    case SDKUI_KEY_TAB:
      return textStep("key", shift ? "Shift+Tab" : "Tab");
    case SDKUI_KEY_ENTER:
      return textStep("key", "Enter");
    case SDKUI_KEY_SPACE:
      return textStep("key", "Space");
    case SDKUI_KEY_ESCAPE:
      return textStep("key", "Escape");
    default:
      return std::nullopt;
  }
}

std::string activate(std::string_view name) { return textStep("activate", name); }

std::string wait(int64_t ms) {
  std::string out = "{\"wait\": ";
  appendInteger(out, std::clamp<int64_t>(ms, 0, kMaxMilliseconds));
  out += '}';
  return out;
}

std::string shot(std::string_view name) { return textStep("shot", plainShotName(name)); }

std::string display(const DisplayMetrics& display, const DisplayMetrics& before) {
  return "{\"display\": {" + displayMembers(display, &before) + "}}";
}

}  // namespace steps

std::string scenarioHead(const DisplayMetrics& display, std::optional<std::string_view> assets,
                         const std::set<std::string, std::less<>>& held,
                         const std::set<std::string, std::less<>>& unhandled) {
  std::string out = "{\n  \"display\": {" + displayMembers(display, nullptr) + "},\n";
  if (assets) {
    out += "  \"assets\": ";
    appendJsonText(out, *assets);
    out += ",\n";
  }
  auto names = [&](const char* key, const std::set<std::string, std::less<>>& methods) {
    if (methods.empty()) return;
    out += "  \"";
    out += key;
    out += "\": [";
    bool first = true;
    for (const std::string& method : methods) {
      if (!first) out += ", ";
      first = false;
      appendJsonText(out, method);
    }
    out += "],\n";
  };
  names("held", held);
  names("unhandled", unhandled);
  out += "  \"steps\": [";
  return out;
}

std::string_view scenarioTail() { return "\n  ]\n}\n"; }

}  // namespace sdkui
