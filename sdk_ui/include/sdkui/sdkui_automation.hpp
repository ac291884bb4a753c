// sdkui_automation.hpp - the automation functions of <sdkui/sdkui_automation.h> for C++ hosts on
// the binding of <sdkui/sdkui.hpp>: previews and UI tests wait for frames, write pictures and find
// controls by their accessible names. An app does not need them.
#ifndef SDKUI_SDKUI_AUTOMATION_HPP
#define SDKUI_SDKUI_AUTOMATION_HPP

#include <sdkui/sdkui_automation.h>

#include <optional>
#include <sdkui/sdkui.hpp>
#include <string>

namespace sdkui::host {

// A control's place in logical pixels.
struct Bounds {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  double centerX() const { return x + width / 2; }
  double centerY() const { return y + height / 2; }
};

// The next drawn frame; SDKUI_E_STATE when none came within `maxMs`.
inline int waitFrame(const Module& module, int maxMs) {
  return sdkui_wait_frame(module.handle(), maxMs);
}

// No picture being read any more; SDKUI_E_STATE when some still were after `maxMs`.
inline int waitPictures(const Module& module, int maxMs) {
  return sdkui_wait_pictures(module.handle(), maxMs);
}

inline int grabPng(const Module& module, const std::string& path) {
  return sdkui_grab_png(module.handle(), path.c_str());
}

// The topmost visible control or text with this accessible name.
inline std::optional<Bounds> find(const Module& module, const std::string& name) {
  Bounds b;
  if (sdkui_find(module.handle(), name.c_str(), &b.x, &b.y, &b.width, &b.height) != SDKUI_OK) {
    return std::nullopt;
  }
  return b;
}

// Whether a press at (x, y) reaches the control or text named `name` (see sdkui_press_reaches):
// SDKUI_OK, SDKUI_E_NOT_FOUND, or SDKUI_E_STATE with `takenBy` naming the control that takes it
// (empty when the point lies outside the window or that control has no name).
inline int pressReaches(const Module& module, const std::string& name, double x, double y,
                        std::string& takenBy) {
  char buffer[256] = {};
  const int status =
      sdkui_press_reaches(module.handle(), name.c_str(), x, y, buffer, sizeof buffer);
  takenBy = buffer;
  return status;
}

namespace detail {

// A text that sdkui_accessibility_tree or sdkui_cut_texts writes: its length first, then the
// text; nullopt when it cannot be read.
template <typename Read>
std::optional<std::string> readText(const Module& module, Read read) {
  size_t length = 0;
  if (read(module.handle(), nullptr, 0, &length) != SDKUI_E_ARGUMENT) return std::nullopt;
  // The text may grow between the two calls when the frame changes; ask again until it fits.
  for (int attempt = 0; attempt < 4; ++attempt) {
    std::string text(length + 1, '\0');
    const int status = read(module.handle(), text.data(), text.size(), &length);
    if (status == SDKUI_OK) {
      text.resize(length);
      return text;
    }
    if (status != SDKUI_E_ARGUMENT) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace detail

// The accessibility tree of the frame, one line per node in reading order (see
// sdkui_accessibility_tree); nullopt when it cannot be read.
inline std::optional<std::string> accessibilityTree(const Module& module) {
  return detail::readText(module, sdkui_accessibility_tree);
}

// The texts of the frame that do not show whole, one line each (see sdkui_cut_texts); nullopt
// when they cannot be read.
inline std::optional<std::string> cutTexts(const Module& module) {
  return detail::readText(module, sdkui_cut_texts);
}

// Activates the topmost visible node with this accessible name as a screen reader would.
inline int activate(const Module& module, const std::string& name) {
  return sdkui_activate(module.handle(), name.c_str());
}

// The time, in milliseconds of the host's clock, that the input which follows carries; a
// negative one returns to the module's own clock (see sdkui_set_input_time).
inline int setInputTime(const Module& module, int64_t ms) {
  return sdkui_set_input_time(module.handle(), ms);
}

}  // namespace sdkui::host

#endif  // SDKUI_SDKUI_AUTOMATION_HPP
