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

// The accessibility tree of the frame, one line per node in reading order (see
// sdkui_accessibility_tree); nullopt when it cannot be read.
inline std::optional<std::string> accessibilityTree(const Module& module) {
  size_t length = 0;
  if (sdkui_accessibility_tree(module.handle(), nullptr, 0, &length) != SDKUI_E_ARGUMENT) {
    return std::nullopt;
  }
  // The tree may grow between the two calls when the frame changes; ask again until it fits.
  for (int attempt = 0; attempt < 4; ++attempt) {
    std::string text(length + 1, '\0');
    const int status = sdkui_accessibility_tree(module.handle(), text.data(), text.size(), &length);
    if (status == SDKUI_OK) {
      text.resize(length);
      return text;
    }
    if (status != SDKUI_E_ARGUMENT) return std::nullopt;
  }
  return std::nullopt;
}

// Activates the topmost visible node with this accessible name as a screen reader would.
inline int activate(const Module& module, const std::string& name) {
  return sdkui_activate(module.handle(), name.c_str());
}

}  // namespace sdkui::host

#endif  // SDKUI_SDKUI_AUTOMATION_HPP
