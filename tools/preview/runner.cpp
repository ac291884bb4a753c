#include "runner.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "json_writer.h"
#include "sdkui/sdkui.h"
#include "value_json.h"

namespace preview {

namespace {

// Drags move the pointer about once per frame of a 60 Hz display.
constexpr int kDragStepMs = 16;
// The longest sleep between two looks at the module's events while the host waits.
constexpr int64_t kIdleMs = 4;
// How long the host handles events between two looks for what it waits for.
constexpr int kLookMs = 20;
// A reveal drags at most this part of the display's free height at a time, at about one logical
// pixel per millisecond; it holds the finger still before it lifts it, so that the content does not
// fly on, and lets an overscroll settle after.
constexpr double kRevealDragPart = 0.4;
constexpr int kRevealHoldMs = 200;
constexpr int kRevealSettleMs = 600;
// How many unmatched calls a failed expectation lists.
constexpr size_t kCallsListed = 8;

std::string describeCode(int code) {
  switch (code) {
    case SDKUI_E_ARGUMENT:
      return "a bad argument";
    case SDKUI_E_NOT_STARTED:
      return "the module is not running";
    case SDKUI_E_NOT_FOUND:
      return "not found";
    case SDKUI_E_WRITE:
      return "the file could not be written";
    case SDKUI_E_STATE:
      return "not allowed now";
    default:
      return "error " + std::to_string(code);
  }
}

std::string inQuotes(const std::string& text) { return writeJson(JsonValue(text)); }

std::string formatSide(double side) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", side);
  return text;
}

}  // namespace

Runner::Runner(const Scenario& scenario, RunOptions options, Transcript& transcript)
    : scenario_(scenario),
      options_(std::move(options)),
      transcript_(transcript),
      display_(scenario.display) {}

Display Runner::effectiveDisplay() const {
  Display display = display_;
  if (options_.size) {
    // The size on the command line is the scenario's first display; a display step that turns
    // the device turns the size with it.
    bool turned = landscape(display_) != landscape(scenario_.display);
    display.width = turned ? options_.size->height : options_.size->width;
    display.height = turned ? options_.size->width : options_.size->height;
  }
  if (options_.ratio) display.pixelRatio = *options_.ratio;
  return display;
}

int Runner::play(Module& module) {
  module_ = &module;
  module.setDisplay(effectiveDisplay());
  if (!scenario_.assets.empty()) {
    int code = module.setAssetFolder(scenario_.assets.string());
    if (code != SDKUI_OK) {
      transcript_.fail("assets", "the module refused the folder " + scenario_.assets.string() +
                                     ": " + describeCode(code));
      failed_ = true;
    }
  }
  runSteps(scenario_.steps);
  if (!stopped()) pump(0);
  if (options_.afterSteps && !interrupted_) options_.afterSteps();
  if (options_.windowed && !stopped()) {
    inLoop_ = true;
    module.run();
    inLoop_ = false;
  }
  module_ = nullptr;
  return failed_ ? 1 : 0;
}

void Runner::interrupt() {
  interrupted_ = true;
  if (inLoop_) module_->quit();
}

void Runner::runSteps(const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    if (stopped()) return;
    runStep(step);
    runReactions();
  }
}

void Runner::fail(const Step& step, const std::string& what) {
  transcript_.fail(step.where, what);
  failed_ = true;
  if (inLoop_) module_->quit();
}

void Runner::failOnError(const Step& step, int code, const std::string& doing) {
  if (code != SDKUI_OK) fail(step, "the module refused to " + doing + ": " + describeCode(code));
}

void Runner::runStep(const Step& step) {
  std::visit(
      [&](const auto& action) {
        using A = std::decay_t<decltype(action)>;
        if constexpr (std::is_same_v<A, step::Push>) {
          failOnError(step, module_->pushRoute(action.route), "push " + inQuotes(action.route));
        } else if constexpr (std::is_same_v<A, step::Pop>) {
          failOnError(step, module_->popRoute(), "pop the top route");
        } else if constexpr (std::is_same_v<A, step::Send>) {
          send(step, action);
        } else if constexpr (std::is_same_v<A, step::Frame>) {
          int code = module_->waitFrame(options_.frameTimeoutMs);
          // A screen that does not change may draw no new frame; that is no fault.
          if (code != SDKUI_E_STATE) failOnError(step, code, "wait for a frame");
          runReactions();
        } else if constexpr (std::is_same_v<A, step::Wait>) {
          pumpFor(action.ms);
        } else if constexpr (std::is_same_v<A, step::Shot>) {
          shot(step, action.name);
        } else if constexpr (std::is_same_v<A, step::Tap>) {
          std::optional<Bounds> bounds;
          if (!waitUntil([&] { return (bounds = module_->find(action.name)).has_value(); })) {
            if (!stopped()) {
              fail(step, "there is no control named " + inQuotes(action.name) + " to tap");
            }
          } else {
            tapAt(step, {bounds->x + bounds->width / 2, bounds->y + bounds->height / 2});
          }
        } else if constexpr (std::is_same_v<A, step::TapAt>) {
          tapAt(step, action.at.on(effectiveDisplay()));
        } else if constexpr (std::is_same_v<A, step::Drag>) {
          drag(step, action);
        } else if constexpr (std::is_same_v<A, step::Release>) {
          release(step);
        } else if constexpr (std::is_same_v<A, step::Type>) {
          failOnError(step, module_->textInput(action.text), "take the typed text");
        } else if constexpr (std::is_same_v<A, step::Reveal>) {
          reveal(step, action.name);
        } else if constexpr (std::is_same_v<A, step::SetDisplay>) {
          display_ = action.change.appliedTo(display_);
          module_->setDisplay(effectiveDisplay());
        } else if constexpr (std::is_same_v<A, step::Expect>) {
          expect(step, action);
        } else if constexpr (std::is_same_v<A, step::ExpectNone>) {
          expectNone(step);
        } else if constexpr (std::is_same_v<A, step::See>) {
          if (!waitUntil([&] { return module_->find(action.name).has_value(); }) && !stopped()) {
            fail(step, inQuotes(action.name) + " is not on the screen");
          }
        } else if constexpr (std::is_same_v<A, step::NotSee>) {
          if (!waitUntil([&] { return !module_->find(action.name); }) && !stopped()) {
            fail(step, inQuotes(action.name) + " is on the screen");
          }
        } else if constexpr (std::is_same_v<A, step::ReadTree>) {
          readTree(step);
        } else if constexpr (std::is_same_v<A, step::Activate>) {
          activate(step, action.name);
        } else if constexpr (std::is_same_v<A, step::Key>) {
          failOnError(step, module_->key(action.key, action.shift), "take the key");
          runReactions();
        } else if constexpr (std::is_same_v<A, step::Quit>) {
          quit_ = true;
          if (inLoop_) module_->quit();
        }
      },
      step.action);
}

void Runner::readTree(const Step& step) {
  const std::optional<std::vector<std::string>> tree = module_->accessibilityTree();
  if (!tree) {
    fail(step, "the module gave no accessibility tree");
    return;
  }
  for (const std::string& node : *tree) transcript_.accessible(node);
}

void Runner::activate(const Step& step, const std::string& name) {
  int code = SDKUI_E_NOT_FOUND;
  if (!waitUntil([&] { return (code = module_->activate(name)) != SDKUI_E_NOT_FOUND; })) {
    if (!stopped()) fail(step, "there is no control named " + inQuotes(name) + " to activate");
    return;
  }
  failOnError(step, code, "activate " + inQuotes(name));
  runReactions();
}

void Runner::pump(int maxMs) {
  module_->processEvents(maxMs);
  runReactions();
}

void Runner::pumpFor(int ms) {
  int64_t deadline = options_.nowMs() + ms;
  for (int64_t left = ms; left > 0 && !stopped(); left = deadline - options_.nowMs()) {
    pump(static_cast<int>(left));
    idle(deadline - options_.nowMs());
  }
}

void Runner::idle(int64_t left) {
  // The module returns as soon as nothing is pending; a short sleep keeps the wait from spinning.
  if (left > 0) options_.sleepMs(std::min<int64_t>(left, kIdleMs));
}

void Runner::runReactions() {
  // Steps of an answer that wait handle events too; answers due then run after this one.
  if (reacting_) return;
  reacting_ = true;
  while (!reactions_.empty() && !stopped()) {
    std::string method = std::move(reactions_.front());
    reactions_.pop_front();
    if (++reactionRuns_ > kMaxReactions) {
      transcript_.fail("on " + inQuotes(method), "the answers started one another " +
                                                     std::to_string(kMaxReactions) +
                                                     " times; the scenario loops");
      failed_ = true;
      break;
    }
    auto it = scenario_.on.find(method);
    for (const Step& step : it->second) {
      if (stopped()) break;
      runStep(step);
    }
  }
  reacting_ = false;
  if (stopped() && inLoop_) module_->quit();
}

void Runner::send(const Step& step, const step::Send& action) {
  sdkui::Bytes call = sdkui::encodeMethodCall(action.method, toValue(action.args));
  int code = module_->send(call, [this, method = action.method](std::span<const uint8_t> envelope) {
    transcript_.reply(method, envelope);
  });
  failOnError(step, code, "take the call " + inQuotes(action.method));
}

bool Runner::takeExpected(const step::Expect& expected) {
  for (size_t i = expectCursor_; i < calls_.size(); ++i) {
    const sdkui::MethodCall& call = calls_[i];
    if (call.method == expected.method &&
        (!expected.args || matchesJson(call.argument, *expected.args))) {
      expectCursor_ = i + 1;
      return true;
    }
  }
  return false;
}

std::string Runner::sentSincePreviousExpect() const {
  if (expectCursor_ >= calls_.size()) return "the module sent nothing since the previous expect";
  std::string text = "since the previous expect the module sent";
  size_t listed = 0;
  for (size_t i = expectCursor_; i < calls_.size() && listed < kCallsListed; ++i, ++listed) {
    text +=
        (listed == 0 ? " " : ", ") + calls_[i].method + " " + writeJson(toJson(calls_[i].argument));
  }
  size_t more = calls_.size() - expectCursor_ - listed;
  if (more > 0) text += " and " + std::to_string(more) + " more";
  return text;
}

bool Runner::waitUntil(const std::function<bool()>& condition) {
  int64_t deadline = options_.nowMs() + options_.expectTimeoutMs;
  for (;;) {
    if (stopped()) return false;
    if (condition()) return true;
    int64_t left = deadline - options_.nowMs();
    if (left <= 0) return false;
    pump(static_cast<int>(std::min<int64_t>(left, kLookMs)));
    idle(deadline - options_.nowMs());
  }
}

void Runner::expect(const Step& step, const step::Expect& expected) {
  // The module sends its calls without waiting, so they may still be on their way.
  if (waitUntil([&] { return takeExpected(expected); }) || stopped()) return;
  std::string what = "expected " + expected.method;
  if (expected.args) what += " " + writeJson(*expected.args);
  fail(step, what + "; " + sentSincePreviousExpect());
}

void Runner::expectNone(const Step& step) {
  pumpFor(options_.settleMs);
  if (stopped()) return;
  if (expectCursor_ < calls_.size()) fail(step, "expected no call; " + sentSincePreviousExpect());
}

bool Runner::pointerFree(const Step& step) {
  if (!held_) return true;
  fail(step, "a held drag keeps the pointer down; release it first");
  return false;
}

void Runner::tapAt(const Step& step, Point at) {
  if (!pointerFree(step)) return;
  int code = module_->pointer(PointerPhase::kDown, at.x, at.y);
  if (code == SDKUI_OK) {
    pumpFor(options_.tapHoldMs);
    code = module_->pointer(PointerPhase::kUp, at.x, at.y);
  }
  failOnError(step, code, "take the tap");
  if (!stopped()) pump(0);
}

void Runner::drag(const Step& step, const step::Drag& action) {
  if (!pointerFree(step)) return;
  const Display display = effectiveDisplay();
  const Point from = action.from.on(display);
  const Point to = action.to.on(display);
  int moves = std::max(1, action.ms / kDragStepMs);
  int code = module_->pointer(PointerPhase::kDown, from.x, from.y);
  int64_t start = options_.nowMs();
  for (int i = 1; i <= moves && code == SDKUI_OK && !stopped(); ++i) {
    // Each move goes out when its time has come, so the module sees the drag's real speed.
    pumpFor(
        static_cast<int>(start + static_cast<int64_t>(action.ms) * i / moves - options_.nowMs()));
    double t = static_cast<double>(i) / moves;
    code = module_->pointer(PointerPhase::kMove, from.x + (to.x - from.x) * t,
                            from.y + (to.y - from.y) * t);
  }
  if (code == SDKUI_OK && !stopped()) {
    if (action.hold) {
      held_ = to;
    } else {
      code = module_->pointer(PointerPhase::kUp, to.x, to.y);
    }
  }
  failOnError(step, code, "take the drag");
  if (!stopped()) pump(0);
}

void Runner::release(const Step& step) {
  if (!held_) {
    fail(step, "there is no held drag to release");
    return;
  }
  const Point at = *std::exchange(held_, std::nullopt);
  failOnError(step, module_->pointer(PointerPhase::kUp, at.x, at.y), "take the release");
  if (!stopped()) pump(0);
}

void Runner::reveal(const Step& step, const std::string& name) {
  const Display display = effectiveDisplay();
  const double top = display.insetTop;
  const double bottom = display.height - display.insetBottom - display.keyboardInset;
  const double middle = (top + bottom) / 2;
  const double most = std::max(1.0, (bottom - top) * kRevealDragPart);
  for (int drags = 0; drags <= kMaxRevealDrags; ++drags) {
    std::optional<Bounds> bounds;
    if (!waitUntil([&] { return (bounds = module_->find(name)).has_value(); })) {
      if (!stopped()) fail(step, "there is no control named " + inQuotes(name) + " to reveal");
      return;
    }
    // A tap goes to the middle of the control: that is what must be in view.
    const double centre = bounds->y + bounds->height / 2;
    if (centre >= top && centre <= bottom) return;
    if (drags == kMaxRevealDrags) break;
    const double shift = std::clamp(middle - centre, -most, most);
    // At the left edge, beside the content, so that no control takes the drag.
    const step::Drag along{
        {1, middle - shift / 2}, {1, middle + shift / 2}, static_cast<int>(std::abs(shift))};
    int code = module_->pointer(PointerPhase::kDown, along.from.x, along.from.y);
    int moves = std::max(1, along.ms / kDragStepMs);
    for (int i = 1; i <= moves && code == SDKUI_OK && !stopped(); ++i) {
      pumpFor(kDragStepMs);
      double t = static_cast<double>(i) / moves;
      code = module_->pointer(PointerPhase::kMove, along.from.x,
                              along.from.y + (along.to.y - along.from.y) * t);
    }
    if (code == SDKUI_OK && !stopped()) {
      pumpFor(kRevealHoldMs);
      code = module_->pointer(PointerPhase::kUp, along.to.x, along.to.y);
    }
    failOnError(step, code, "take the drag");
    if (stopped()) return;
    pumpFor(kRevealSettleMs);
  }
  fail(step, inQuotes(name) + " is still out of view after " + std::to_string(kMaxRevealDrags) +
                 " drags");
}

void Runner::shot(const Step& step, const std::string& name) {
  if (!options_.shots) return;
  Display display = effectiveDisplay();
  std::filesystem::path file = *options_.shots / (name + "-" + formatSide(display.width) + "x" +
                                                  formatSide(display.height) + ".png");
  int code = module_->grabPng(file.string());
  if (code != SDKUI_OK) {
    fail(step, "the picture " + file.string() + " could not be written: " + describeCode(code));
    return;
  }
  transcript_.shot(file.string());
}

sdkui::Envelope Runner::onCall(const sdkui::host::Call& received) {
  if (received.channel != SDKUI_CHANNEL) return sdkui::Envelope::notHandled();
  if (!received.error.empty()) {
    transcript_.badCall(received.error);
    return sdkui::Envelope::error("bad-call", received.error);
  }
  sdkui::MethodCall call{received.method, received.argument};
  transcript_.call(call);
  const std::string& method = call.method;
  bool handled = !scenario_.unhandled.contains(method);
  bool answered = scenario_.on.contains(method);
  if (answered) {
    reactions_.push_back(method);
  } else if (method == "dismiss" && options_.windowed) {
    // A host closes the module on "dismiss" unless the scenario says otherwise.
    quit_ = true;
  }
  calls_.push_back(std::move(call));
  if (inLoop_ && (answered || quit_)) {
    module_->post([this] {
      // The loop may have ended before this turn came.
      if (!inLoop_) return;
      runReactions();
      if (stopped()) module_->quit();
    });
  }
  if (!handled) return sdkui::Envelope::notHandled();
  return sdkui::Envelope::success({});
}

void Runner::onLog(std::string_view line) { transcript_.log(line); }

}  // namespace preview
