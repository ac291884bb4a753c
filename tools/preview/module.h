// What the runner needs of the module, and what the module calls back on the host's side. The
// preview's real module goes through the C interface (sdkui_module.h); tests use a fake.
#ifndef PREVIEW_MODULE_H
#define PREVIEW_MODULE_H

#include <cstdint>
#include <functional>
#include <optional>
#include <sdkui/sdkui_automation.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scenario.h"

namespace preview {

using Bounds = sdkui::host::Bounds;
using PointerPhase = sdkui::host::Pointer;

// The host's answer to one call of the module, given once, now or later
// (Envelope::notHandled() for "no handler").
using Answer = std::function<void(const sdkui::Envelope& envelope)>;

// The host's answers to the module.
class HostSide {
 public:
  virtual ~HostSide() = default;
  // A call of the module, and the way to answer it.
  virtual void onCall(const sdkui::host::Call& call, Answer answer) = 0;
  virtual void onLog(std::string_view line) = 0;
};

class Module {
 public:
  using ReplyHandler = std::function<void(std::span<const uint8_t> envelope)>;

  virtual ~Module() = default;
  // Each returns 0 or a negative SDKUI_E_* code.
  virtual void setDisplay(const Display& display) = 0;
  virtual int setAssetFolder(const std::string& folder) = 0;
  virtual int pushRoute(const std::string& name) = 0;
  virtual int popRoute() = 0;
  virtual int send(std::span<const uint8_t> call, ReplyHandler onReply) = 0;
  // The time in milliseconds that the input which follows carries.
  virtual int setInputTime(int64_t ms) = 0;
  virtual int pointer(PointerPhase phase, double x, double y) = 0;
  virtual int textInput(const std::string& text) = 0;
  virtual void processEvents(int maxMs) = 0;
  virtual int waitFrame(int maxMs) = 0;
  virtual int grabPng(const std::string& path) = 0;
  virtual std::optional<Bounds> find(const std::string& name) = 0;
  // Whether a press at `at` reaches the control or text named `name`: SDKUI_OK, SDKUI_E_NOT_FOUND,
  // or SDKUI_E_STATE with `takenBy` naming the control over it (empty when it has no name).
  virtual int pressReaches(const std::string& name, double x, double y, std::string& takenBy) = 0;
  // Handles events until no picture is being read; SDKUI_E_STATE when some still are after `maxMs`.
  virtual int waitPictures(int maxMs) = 0;
  // The accessibility tree, one `ROLE "NAME" [STATES]` per node; nullopt when it cannot be read.
  virtual std::optional<std::vector<std::string>> accessibilityTree() = 0;
  // The texts that do not show whole, one `elided "WORDS"` or `cut "WORDS"` each; nullopt when
  // they cannot be read.
  virtual std::optional<std::vector<std::string>> cutTexts() = 0;
  // The named control's accessibility action; SDKUI_E_NOT_FOUND when there is none.
  virtual int activate(const std::string& name) = 0;
  virtual int key(sdkui::host::Key key, bool shift) = 0;
  // The module's own loop, for a window that stays until quit.
  virtual void run() = 0;
  virtual void quit() = 0;
  // Runs `task` from the module's loop once the current event has been handled.
  virtual void post(std::function<void()> task) = 0;
};

}  // namespace preview

#endif  // PREVIEW_MODULE_H
