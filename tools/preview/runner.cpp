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
// On the scenario's time, the clock moves on by one frame of a 60 Hz display at a time, and the
// module draws that frame.
constexpr int64_t kFrameMs = 16;
// How long the host handles events between two looks for what it waits for.
constexpr int kLookMs = 20;
// A reveal drags at most this part of the display's free height (or width, along a row that
// scrolls sideways) at a time, at about one logical pixel per millisecond; it holds the finger
// still before it lifts it, so that the content does not fly on, and lets an overscroll settle
// after.
constexpr double kRevealDragPart = 0.4;
constexpr int kRevealHoldMs = 200;
constexpr int kRevealSettleMs = 600;
// How long the scenario's clock waits at most for the pictures being read.
constexpr int kPictureWaitMs = 5000;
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

// Going through the JSON writer escapes quotes and control characters, so a name with a line break
// in it still gives a message of one line.
std::string inQuotes(const std::string& text) { return writeJson(JsonValue(text)); }

std::string formatNumber(double number) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", number);
  return text;
}

}  // namespace

// The scenario and the transcript are held by reference and must outlive the runner. The display
// is copied, because display steps change it while the scenario's own stays as the measure for
// effectiveDisplay.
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
  // The last step may have left events pending; one more turn lets their calls reach the
  // transcript and their answers run.
  if (!stopped()) pump(0);
  // This runs after a failure or a quit step too; only an interrupt skips it.
  if (options_.afterSteps && !interrupted_) options_.afterSteps();
  if (options_.windowed && !stopped()) {
    // While this is set, whoever stops the playing must also call quit() on the module, because
    // run() does not look at stopped().
    inLoop_ = true;
    module.run();
    inLoop_ = false;
  }
  module_ = nullptr;
  // A quit or an interrupt alone does not count as a failure, so both return 0.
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
    // Answers run between steps, so a call that one step caused is answered before the next step
    // begins.
    runReactions();
  }
}

// The first failure is also the last step played: failed_ makes stopped() true, and the step loops
// and waits end on it.
void Runner::fail(const Step& step, const std::string& what) {
  transcript_.fail(step.where, what);
  failed_ = true;
  if (inLoop_) module_->quit();
}

void Runner::failOnError(const Step& step, int code, const std::string& doing) {
  if (code != SDKUI_OK) fail(step, "the module refused to " + doing + ": " + describeCode(code));
}

void Runner::runStep(const Step& step) {
  std::visit([&](const auto& action) { perform(step, action); }, step.action);
}

void Runner::perform(const Step& step, const step::Push& push) {
  failOnError(step, module_->pushRoute(push.route), "push " + inQuotes(push.route));
}

void Runner::perform(const Step& step, const step::Pop&) {
  failOnError(step, module_->popRoute(), "pop the top route");
}

void Runner::perform(const Step& step, const step::Frame&) {
  int code = module_->waitFrame(options_.frameTimeoutMs);
  // A screen that does not change may draw no new frame; that is no fault.
  if (code != SDKUI_E_STATE) failOnError(step, code, "wait for a frame");
  runReactions();
}

void Runner::perform(const Step&, const step::Wait& wait) { pumpFor(wait.ms); }

void Runner::perform(const Step& step, const step::Tap& tap) {
  std::optional<Bounds> bounds;
  if (!waitUntil([&] { return (bounds = module_->find(tap.name)).has_value(); })) {
    if (!stopped()) fail(step, "there is no control named " + inQuotes(tap.name) + " to tap");
    return;
  }
  if (const std::string why = whyNotReached(tap.name, *bounds); !why.empty()) {
    fail(step, why + "; bring it into view first with { \"reveal\": " + inQuotes(tap.name) +
                   " } or a \"drag\"");
    return;
  }
  tapAt(step, {bounds->centerX(), bounds->centerY()});
}

void Runner::perform(const Step& step, const step::TapAt& tap) {
  tapAt(step, tap.at.on(effectiveDisplay()));
}

void Runner::perform(const Step& step, const step::Type& type) {
  stampInput();
  failOnError(step, module_->textInput(type.text), "take the typed text");
}

void Runner::perform(const Step&, const step::SetDisplay& display) {
  display_ = display.change.appliedTo(display_);
  module_->setDisplay(effectiveDisplay());
}

void Runner::perform(const Step& step, const step::See& see) {
  if (!waitUntil([&] { return module_->find(see.name).has_value(); }) && !stopped()) {
    fail(step, inQuotes(see.name) + " is not on the screen");
  }
}

void Runner::perform(const Step& step, const step::NotSee& notSee) {
  if (!waitUntil([&] { return !module_->find(notSee.name); }) && !stopped()) {
    fail(step, inQuotes(notSee.name) + " is on the screen");
  }
}

void Runner::perform(const Step& step, const step::Key& key) {
  stampInput();
  failOnError(step, module_->key(key.key, key.shift), "take the key");
  runReactions();
}

void Runner::perform(const Step&, const step::Quit&) {
  quit_ = true;
  if (inLoop_) module_->quit();
}

void Runner::perform(const Step& step, const step::ReadTree&) {
  const std::optional<std::vector<std::string>> tree = module_->accessibilityTree();
  if (!tree) {
    fail(step, "the module gave no accessibility tree");
    return;
  }
  for (const std::string& node : *tree) transcript_.accessible(node);
}

void Runner::perform(const Step& step, const step::Activate& activate) {
  const std::string& name = activate.name;
  int code = SDKUI_E_NOT_FOUND;
  if (!waitUntil([&] { return (code = module_->activate(name)) != SDKUI_E_NOT_FOUND; })) {
    if (!stopped()) fail(step, "there is no control named " + inQuotes(name) + " to activate");
    return;
  }
  failOnError(step, code, "activate " + inQuotes(name));
  runReactions();
}

void Runner::pump(int maxMs) {
  // Calls that arrive in here are only queued by onCall; their answers run on the next line, once
  // the module has returned.
  module_->processEvents(maxMs);
  runReactions();
}

void Runner::pumpFor(int ms) {
  int64_t deadline = options_.nowMs() + ms;
  // processEvents may return early, so the time left is measured again after each turn. With `ms`
  // at zero or below the loop is skipped and no event is handled.
  for (int64_t left = ms; left > 0 && !stopped(); left = deadline - options_.nowMs()) {
    pump(static_cast<int>(left));
    idle(deadline - options_.nowMs());
  }
}

void Runner::idle(int64_t left) {
  if (left <= 0) return;
  if (!options_.scenarioTime) {
    // The module returns as soon as nothing is pending; a short sleep keeps the wait from
    // spinning.
    options_.sleepMs(std::min<int64_t>(left, kIdleMs));
    return;
  }
  // A picture being read takes no time: the clock waits for it, as it would on a machine fast
  // enough to read it at once. Then the display's next frame comes, as on a device, where the
  // views lay themselves out and draw once a frame.
  module_->waitPictures(kPictureWaitMs);
  options_.sleepMs(std::min<int64_t>(left, kFrameMs));
  module_->waitFrame(options_.frameTimeoutMs);
}

void Runner::runReactions() {
  // Steps of an answer that wait handle events too; answers due then run after this one.
  if (reacting_) return;
  // Set while answers run, so that a waiting step inside an answer, which pumps and comes back
  // here, does not start a second answer in the middle of the first.
  reacting_ = true;
  while (!reactions_.empty() && !stopped()) {
    std::string method = std::move(reactions_.front());
    reactions_.pop_front();
    // The count covers the whole play and is not reset between steps; answer number 1001 fails the
    // scenario.
    if (++reactionRuns_ > kMaxReactions) {
      transcript_.fail("on " + inQuotes(method), "the answers started one another " +
                                                     std::to_string(kMaxReactions) +
                                                     " times; the scenario loops");
      failed_ = true;
      break;
    }
    // The lookup finds an entry, since onCall queues only names that `on` contains.
    auto it = scenario_.on.find(method);
    for (const Step& step : it->second) {
      if (stopped()) break;
      runStep(step);
    }
  }
  reacting_ = false;
  // An answer may have set a flag from within the window's loop, and the loop limit above sets
  // failed_ without going through fail().
  if (stopped() && inLoop_) module_->quit();
}

void Runner::perform(const Step& step, const step::Send& action) {
  sdkui::Bytes call = sdkui::encodeMethodCall(action.method, toValue(action.args));
  int code = module_->send(call, [this, &step, &action](std::span<const uint8_t> envelope) {
    transcript_.reply(action.method, envelope);
    if (!action.reply) return;
    // Both as the transcript writes a reply, so that 1 and 1.0 differ as they do on the channel.
    const std::string got = replyLine(action.method, envelope);
    const std::string expected = replyLine(action.method, sdkui::encodeEnvelope(*action.reply));
    const size_t prefix = action.method.size() + 4;  // "<- METHOD "
    if (got != expected) {
      fail(step, "the reply to " + action.method + " was " + got.substr(prefix) + ", expected " +
                     expected.substr(prefix));
    }
  });
  failOnError(step, code, "take the call " + inQuotes(action.method));
}

// Calls skipped on the way to a match are passed for good. With A, B, C received and the cursor at
// 0, expecting B moves it to 2, and a later expect of A no longer finds the first one. Without a
// match the cursor stays, so waitUntil can try again and the failure message can list everything
// unmatched.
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
  // Ten unmatched calls give eight listed and "and 2 more".
  size_t more = calls_.size() - expectCursor_ - listed;
  if (more > 0) text += " and " + std::to_string(more) + " more";
  return text;
}

// The condition is tested before the time, so it gets at least one look even with a timeout of 0,
// and a last one after the final turn. Conditions may have effects, as takeExpected and activate
// do, and are not called again once they hold.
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

void Runner::perform(const Step& step, const step::Expect& expected) {
  // The module sends its calls without waiting, so they may still be on their way.
  if (waitUntil([&] { return takeExpected(expected); }) || stopped()) return;
  std::string what = "expected " + expected.method;
  if (expected.args) what += " " + writeJson(*expected.args);
  fail(step, what + "; " + sentSincePreviousExpect());
}

void Runner::perform(const Step& step, const step::ExpectNone&) {
  pumpFor(options_.settleMs);
  if (stopped()) return;
  if (expectCursor_ < calls_.size()) fail(step, "expected no call; " + sentSincePreviousExpect());
}

void Runner::perform(const Step& step, const step::Answer& action) {
  auto waiting = held_.end();
  auto find = [&] {
    waiting = std::find_if(held_.begin(), held_.end(), [&](const HeldCall& call) {
      return call.method == action.method && (!action.call || call.number == *action.call);
    });
    return waiting != held_.end();
  };
  // The call may still be on its way, as for an expect.
  if (!waitUntil(find)) {
    if (stopped()) return;
    fail(step, "no call " +
                   (action.call ? std::to_string(*action.call) + " of " : std::string("of ")) +
                   action.method + " is waiting for its answer");
    return;
  }
  HeldCall call = std::move(*waiting);
  held_.erase(waiting);
  call.answer(action.envelope);
}

bool Runner::pointerFree(const Step& step) {
  if (!heldPointer_) return true;
  fail(step, "a held drag keeps the pointer down; release it first");
  return false;
}

void Runner::stampInput() { module_->setInputTime(options_.nowMs()); }

int Runner::pointer(PointerPhase phase, Point at) {
  stampInput();
  return module_->pointer(phase, at.x, at.y);
}

std::string Runner::whyNotReached(const std::string& name, const Bounds& bounds) {
  const Display display = effectiveDisplay();
  const double x = bounds.centerX();
  const double y = bounds.centerY();
  const std::string middle = "its middle (" + formatNumber(x) + ", " + formatNumber(y) + ")";
  std::string where;
  if (x < 0) {
    where = "left of the display";
  } else if (x > display.width) {
    where = "right of the display, which is " + formatNumber(display.width) + " wide";
  } else if (y < 0) {
    where = "above the display";
  } else if (y > display.height) {
    where = "below the display, which is " + formatNumber(display.height) + " high";
  } else if (y > display.height - display.keyboardInset) {
    where = "under the keyboard, which covers the display from " +
            formatNumber(display.height - display.keyboardInset) + " down";
  }
  if (!where.empty()) return inQuotes(name) + " is out of view: " + middle + " lies " + where;
  std::string takenBy;
  if (module_->pressReaches(name, x, y, takenBy) != SDKUI_E_STATE) return "";
  return inQuotes(name) + " is covered: at " + middle + " " +
         (takenBy.empty() ? "another control" : inQuotes(takenBy)) + " takes the tap";
}

void Runner::tapAt(const Step& step, Point at) {
  if (!pointerFree(step)) return;
  int code = pointer(PointerPhase::kDown, at);
  if (code == SDKUI_OK) {
    pumpFor(options_.tapHoldMs);
    code = pointer(PointerPhase::kUp, at);
  }
  failOnError(step, code, "take the tap");
  if (!stopped()) pump(0);
}

void Runner::perform(const Step& step, const step::Drag& action) {
  if (!pointerFree(step)) return;
  const Display display = effectiveDisplay();
  const Point from = action.from.on(display);
  const Point to = action.to.on(display);
  int moves = std::max(1, action.ms / kDragStepMs);
  int code = pointer(PointerPhase::kDown, from);
  int64_t start = options_.nowMs();
  for (int i = 1; i <= moves && code == SDKUI_OK && !stopped(); ++i) {
    // Each move goes out when its time has come, so the module sees the drag's real speed.
    pumpFor(
        static_cast<int>(start + static_cast<int64_t>(action.ms) * i / moves - options_.nowMs()));
    double t = static_cast<double>(i) / moves;
    code =
        pointer(PointerPhase::kMove, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
  if (code == SDKUI_OK && !stopped()) {
    if (action.hold) {
      heldPointer_ = to;
    } else {
      code = pointer(PointerPhase::kUp, to);
    }
  }
  failOnError(step, code, "take the drag");
  if (!stopped()) pump(0);
}

void Runner::perform(const Step& step, const step::Release&) {
  if (!heldPointer_) {
    fail(step, "there is no held drag to release");
    return;
  }
  const Point at = *std::exchange(heldPointer_, std::nullopt);
  failOnError(step, pointer(PointerPhase::kUp, at), "take the release");
  if (!stopped()) pump(0);
}

void Runner::revealDrag(const Step& step, Point from, Point to) {
  const double length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
  const int moves = std::max(1, static_cast<int>(length) / kDragStepMs);
  int code = pointer(PointerPhase::kDown, from);
  for (int i = 1; i <= moves && code == SDKUI_OK && !stopped(); ++i) {
    pumpFor(kDragStepMs);
    const double t = static_cast<double>(i) / moves;
    code =
        pointer(PointerPhase::kMove, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
  if (code == SDKUI_OK && !stopped()) {
    pumpFor(kRevealHoldMs);
    code = pointer(PointerPhase::kUp, to);
  }
  failOnError(step, code, "take the drag");
  if (!stopped()) pumpFor(kRevealSettleMs);
}

void Runner::perform(const Step& step, const step::Reveal& reveal) {
  const std::string& name = reveal.name;
  const Display display = effectiveDisplay();
  const double top = display.insetTop;
  const double bottom = display.height - display.insetBottom - display.keyboardInset;
  const double left = display.insetLeft;
  const double right = display.width - display.insetRight;
  const Point middle{(left + right) / 2, (top + bottom) / 2};
  const double mostDown = std::max(1.0, (bottom - top) * kRevealDragPart);
  const double mostAcross = std::max(1.0, (right - left) * kRevealDragPart);
  std::string why;
  for (int drags = 0; drags <= kMaxRevealDrags; ++drags) {
    std::optional<Bounds> bounds;
    if (!waitUntil([&] { return (bounds = module_->find(name)).has_value(); })) {
      if (!stopped()) fail(step, "there is no control named " + inQuotes(name) + " to reveal");
      return;
    }
    // A tap goes to the middle of the control: that is what must be in view, and not under
    // another control.
    const Point centre{bounds->centerX(), bounds->centerY()};
    const bool across = centre.x >= left && centre.x <= right;
    const bool down = centre.y >= top && centre.y <= bottom;
    why = across && down ? whyNotReached(name, *bounds) : "";
    if (across && down && why.empty()) return;
    if (drags == kMaxRevealDrags) break;
    if (!down || across) {
      // Up or down, at the left edge beside the content, so that no control takes the drag.
      const double shift = std::clamp(middle.y - centre.y, -mostDown, mostDown);
      revealDrag(step, {1, middle.y - shift / 2}, {1, middle.y + shift / 2});
    } else {
      // Sideways along the row that holds the control, which scrolls on its own.
      const double shift = std::clamp(middle.x - centre.x, -mostAcross, mostAcross);
      revealDrag(step, {middle.x - shift / 2, centre.y}, {middle.x + shift / 2, centre.y});
    }
    if (stopped()) return;
  }
  fail(step, inQuotes(name) + " is still out of view after " + std::to_string(kMaxRevealDrags) +
                 " drags" + (why.empty() ? "" : ": " + why));
}

void Runner::perform(const Step& step, const step::Shot& shot) {
  const std::string& name = shot.name;
  if (!options_.shots) {
    transcript_.skip(step.where,
                     "shot " + inQuotes(name) + ": pictures are written only with --shots DIR");
    return;
  }
  Display display = effectiveDisplay();
  std::filesystem::path file = *options_.shots / (name + "-" + formatNumber(display.width) + "x" +
                                                  formatNumber(display.height) + ".png");
  int code = module_->grabPng(file.string());
  if (code != SDKUI_OK) {
    fail(step, "the picture " + file.string() + " could not be written: " + describeCode(code));
    return;
  }
  transcript_.shot(file.string());
  // What the picture shows, for the pages that list the pictures, and what of it is cut.
  if (const auto tree = module_->accessibilityTree()) {
    for (const std::string& node : *tree) transcript_.shows(node);
  }
  if (const auto texts = module_->cutTexts()) {
    for (const std::string& text : *texts) transcript_.unfit(text);
  }
}

void Runner::onCall(const sdkui::host::Call& received, Answer answer) {
  if (received.channel != SDKUI_CHANNEL) return answer(sdkui::Envelope::notHandled());
  if (!received.error.empty()) {
    transcript_.badCall(received.error);
    return answer(sdkui::Envelope::error("bad-call", received.error));
  }
  sdkui::MethodCall call{received.method, received.argument};
  transcript_.call(call);
  const std::string method = call.method;
  const int number = ++callsOfMethod_[method];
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
  if (scenario_.held.contains(method)) {
    held_.push_back({method, number, std::move(answer)});
  } else {
    answer(handled ? sdkui::Envelope::success({}) : sdkui::Envelope::notHandled());
  }
}

void Runner::onLog(std::string_view line) { transcript_.log(line); }

}  // namespace preview
