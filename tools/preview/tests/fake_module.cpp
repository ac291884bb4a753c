/*
 * Plays the module's part in memory: each action of the host is turned into a line of text, and
 * prepared calls are sent back to the host. Pushing a route, lifting a pointer or activating a
 * control puts calls in a queue; they reach the host later, when it processes events, waits for a
 * frame or enters the loop. Whether a control can be found depends on a clock that moves as events
 * are processed. The loop alternates between queued calls and posted tasks until it is told to
 * quit or has no work left.
 */
#include "fake_module.h"

#include <cstdio>

#include "json_writer.h"
#include "sdkui/sdkui.h"
#include "value_json.h"

namespace preview {

namespace {

// %g drops trailing zeros, so 60.0 and 40.0 give "down 60 40", which tests can write by hand.
std::string point(const char* what, double x, double y) {
  char text[96];
  std::snprintf(text, sizeof text, "%s %g %g", what, x, y);
  return text;
}

}  // namespace

void FakeModule::setDisplay(const Display& d) {
  display = d;
  char text[96];
  std::snprintf(text, sizeof text, "display %gx%g@%g", d.width, d.height, d.pixelRatio);
  actions.push_back(text);
}

int FakeModule::setAssetFolder(const std::string& folder) {
  actions.push_back("assets " + folder);
  return SDKUI_OK;
}

int FakeModule::pushRoute(const std::string& name) {
  actions.push_back("push " + name);
  ++routes_;
  // A name without prepared calls gets an empty entry from operator[], so nothing is queued. The
  // calls wait for deliver, so the host is not called back from inside its own push.
  for (const sdkui::MethodCall& call : callsOnPush[name]) queue(call);
  return SDKUI_OK;
}

int FakeModule::popRoute() {
  actions.push_back("pop");
  // The count starts at 1 for the initial route, which cannot be popped. The attempt is logged all
  // the same.
  if (routes_ == 1) return SDKUI_E_NOT_FOUND;
  --routes_;
  return SDKUI_OK;
}

int FakeModule::send(std::span<const uint8_t> bytes, ReplyHandler onReply) {
  sdkui::Decoded<sdkui::MethodCall> call = sdkui::decodeMethodCall(bytes);
  // Bytes that do not decode leave no entry in the log, and onReply is not called.
  if (!call) return SDKUI_E_ARGUMENT;
  actions.push_back("send " + call->method + " " + writeJson(toJson(call->argument)));
  // The method name picks the kind of answer: empty bytes for "unknown", an error envelope for
  // "broken", a success holding an empty value for the rest. The handler runs before send returns,
  // so the host must be ready for its reply by then.
  if (call->method == "unknown") {
    onReply({});
  } else if (call->method == "broken") {
    onReply(sdkui::encodeError("bad", std::string("no such thing")));
  } else {
    onReply(sdkui::encodeSuccess(sdkui::Value()));
  }
  return SDKUI_OK;
}

int FakeModule::pointer(PointerPhase phase, double x, double y) {
  // Indexed by the value of the phase, so the order must match the enumerators of PointerPhase.
  static const char* const kNames[] = {"down", "move", "up", "cancel"};
  actions.push_back(point(kNames[static_cast<int>(phase)], x, y));
  // Records the time last given to setInputTime, or -1 if none was given.
  pointerTimes.push_back(inputTime_);
  if (phase == PointerPhase::kUp) {
    for (const auto& [name, b] : controls) {
      // The left and top edges belong to a control, the right and bottom ones do not: with x 10
      // and width 20, a pointer at 10 hits and one at 30 misses. Overlapping controls each queue
      // their calls, and the show and gone times are not looked at.
      if (x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height) {
        for (const sdkui::MethodCall& call : callsOnTap[name]) queue(call);
      }
    }
  }
  return SDKUI_OK;
}

int FakeModule::textInput(const std::string& text) {
  actions.push_back("type " + text);
  return SDKUI_OK;
}

void FakeModule::deliver() {
  while (!pending_.empty()) {
    // The call is taken off the queue before the host sees it, because the host may push a route
    // while answering and so queue more. The loop delivers those in the same pass.
    sdkui::MethodCall call = std::move(pending_.front());
    pending_.pop_front();
    host_.onCall({SDKUI_CHANNEL, call.method, call.argument, {}},
                 [this](const sdkui::Envelope& envelope) { answers.push_back(envelope); });
  }
}

void FakeModule::processEvents(int maxMs) {
  deliver();
  // A wait of 0 still counts as 1 ms, so a host that polls without waiting reaches its deadline.
  if (eventsTakeTime) nowMs += maxMs > 0 ? maxMs : 1;
}

int FakeModule::waitFrame(int) {
  deliver();
  actions.push_back("frame");
  return SDKUI_OK;
}

int FakeModule::grabPng(const std::string& path) {
  actions.push_back("grab " + path);
  return path.find("unwritable") == std::string::npos ? SDKUI_OK : SDKUI_E_WRITE;
}

std::optional<Bounds> FakeModule::find(const std::string& name) {
  auto it = controls.find(name);
  if (it == controls.end()) return std::nullopt;
  auto shown = shownFromMs.find(name);
  auto gone = goneFromMs.find(name);
  // The start is included and the end is not: shown from 100 and gone from 200 means found from
  // 100 to 199.
  if (shown != shownFromMs.end() && nowMs < shown->second) return std::nullopt;
  if (gone != goneFromMs.end() && nowMs >= gone->second) return std::nullopt;
  return it->second;
}

int FakeModule::pressReaches(const std::string& name, double x, double y, std::string& takenBy) {
  if (!find(name)) return SDKUI_E_NOT_FOUND;
  for (const std::string& top : onTop) {
    const auto it = controls.find(top);
    // A control does not cover itself, and a name in onTop without bounds covers nothing.
    if (top == name || it == controls.end()) continue;
    const Bounds& b = it->second;
    if (x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height) {
      takenBy = top;
      return SDKUI_E_STATE;
    }
  }
  return SDKUI_OK;
}

int FakeModule::activate(const std::string& name) {
  // Unlike a pointer, activation needs a control that can be found at the present time; a refused
  // one is not logged.
  if (!find(name)) return SDKUI_E_NOT_FOUND;
  actions.push_back("activate " + name);
  for (const sdkui::MethodCall& call : callsOnActivate[name]) queue(call);
  return SDKUI_OK;
}

int FakeModule::key(sdkui::host::Key key, bool shift) {
  actions.push_back("key " + std::string(shift ? "shift+" : "") +
                    std::to_string(static_cast<int>(key)));
  return SDKUI_OK;
}

void FakeModule::run() {
  actions.push_back("run");
  running_ = true;
  // The taps come before the loop starts, so the calls they queue are its first work.
  for (Point at : userTapsInLoop) {
    pointer(PointerPhase::kDown, at.x, at.y);
    pointer(PointerPhase::kUp, at.x, at.y);
  }
  // The loop ends when quit, or when nothing is left to do (a window the user would close).
  while (running_ && (!pending_.empty() || !tasks_.empty())) {
    deliver();
    // A task may post another or quit. After a quit the remaining tasks stay queued, while calls
    // already being delivered are drained first.
    while (!tasks_.empty() && running_) {
      std::function<void()> task = std::move(tasks_.front());
      tasks_.pop_front();
      task();
    }
  }
  // Still running here means that the work ran out, not that quit was called.
  actions.push_back(running_ ? "closed" : "quit");
  running_ = false;
}

}  // namespace preview
