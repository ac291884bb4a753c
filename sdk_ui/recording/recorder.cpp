#include "recording/recorder.h"

#include <sdkui/sdkui.h>

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <chrono>
#include <utility>

#include "recording/scenario_writer.h"
#include "screens/screen_contracts.h"

namespace sdkui {
namespace {

// The route the preview starts on, which stands in for a first route of that name.
constexpr std::string_view kFirstRoute = "debug";
// What the steps are joined with in the file.
constexpr std::string_view kBetweenSteps = ",\n    ";
// The head of a file, its display and the lists of methods, at most (the writing checks the
// whole file against the bound).
constexpr size_t kHeadBytes = 512;
// A route's push, the expect of its request and its state's send, without the state itself.
constexpr size_t kRouteBytes = 160;
// The widest call number an answer may carry.
constexpr int kWidestCall = 2147483647;

int64_t steadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

Envelope envelopeOf(std::span<const uint8_t> bytes) {
  Decoded<Envelope> decoded = decodeEnvelope(bytes);
  if (!decoded.ok()) return Envelope::error("undecodable", decoded.error());
  return std::move(decoded).value();
}

}  // namespace

Recorder::Recorder(Settings settings, const DisplayMetrics& display, const RouteStates& routes,
                   bool assets, Window window, Clock clock)
    : settings_(std::move(settings)),
      window_(std::move(window)),
      clock_(clock ? std::move(clock) : Clock(steadyMs)),
      display_(display),
      firstDisplay_(display),
      firstRoutes_(routes.measuredCopy()),
      assets_(assets),
      gestures_(settings_.tapSlop),
      lastEndMs_(clock_()) {}

Recorder::Step Recorder::make(Kind kind, std::string text, int64_t startMs, int64_t endMs) {
  Step step;
  step.seq = nextSeq_++;
  step.kind = kind;
  step.text = std::move(text);
  step.startMs = startMs;
  step.endMs = endMs;
  return step;
}

void Recorder::commit(Step step) {
  if (step.kind == Kind::kPush) {
    if (const ScreenContract* screen = contractOfRoute(step.route))
      lastPushOfType_[std::string(screen->type)] = step.seq;
  }
  // A finger that is down (and not held) is still making its gesture, which goes first.
  if (gestures_.down() && !gestures_.held()) {
    duringBytes_ += textBytes(step);
    during_.push_back(std::move(step));
    // Past the bound the finger is held where it is, and what came meanwhile goes in after its
    // drag, so that the oldest steps go: a lift that never comes holds no more than the bound.
    if (estimate() > settings_.maxBytes) holdPress(now());
    return;
  }
  add(std::move(step));
}

size_t Recorder::textBytes(const Step& step) {
  return std::max(step.text.size(), step.reservedBytes) + kBetweenSteps.size();
}

void Recorder::add(Step step) {
  // A turn of the loop takes a moment in the replay too, however short it was; an expect
  // handles events by itself until its call has come.
  if (std::exchange(turned_, false)) {
    const int64_t least = step.kind == Kind::kCall ? 0 : 1;
    step.waitMs = std::clamp<int64_t>(step.startMs - lastEndMs_, least, kMaxRecordedWaitMs);
  }
  lastEndMs_ = std::max(lastEndMs_, step.endMs);
  if (step.kind == Kind::kInput) lastInput_ = step.seq;
  step.bytes = textBytes(step) +
               (step.waitMs > 0 ? steps::wait(step.waitMs).size() + kBetweenSteps.size() : 0);
  stepBytes_ += step.bytes;
  steps_.push_back(std::move(step));
  trim();
}

void Recorder::flushDuring() {
  duringBytes_ = 0;
  for (Step& step : std::exchange(during_, {})) add(std::move(step));
}

void Recorder::holdPress(int64_t at) {
  if (std::optional<Gesture> held = gestures_.holdNow(at)) addGesture(*held);
  flushDuring();
}

void Recorder::displayChanged(const DisplayMetrics& display) {
  if (display == display_) return;
  std::string text = steps::display(display, display_);
  display_ = display;
  const int64_t at = now();
  Step step = make(Kind::kDisplay, std::move(text), at, at);
  step.display = display;
  commit(std::move(step));
}

void Recorder::pushed(std::string_view route) {
  const int64_t at = now();
  Step step = make(Kind::kPush, steps::push(route), at, at);
  step.route = std::string(route);
  commit(std::move(step));
}

void Recorder::popped() {
  const int64_t at = now();
  commit(make(Kind::kPop, steps::pop(), at, at));
}

void Recorder::hostSent(MethodCall call, std::span<const uint8_t> reply) {
  const int64_t at = now();
  Step step =
      make(Kind::kSend,
           steps::send(call.method, call.argument, envelopeOf(reply), hostTextRewrite(pictures_)),
           at, at);
  step.call = std::make_shared<const MethodCall>(std::move(call));
  commit(std::move(step));
}

void Recorder::moduleCalled(const void* handle, std::span<const uint8_t> bytes) {
  Decoded<MethodCall> decoded = decodeMethodCall(bytes);
  if (!decoded.ok()) return;
  // A call reaches the host from the module's loop.
  loopTurned();
  const int64_t at = now();
  const TextRewrite rewrite = moduleTextRewrite(
      pictures_, window_.fieldTexts ? window_.fieldTexts() : std::vector<QString>{});
  Step step = make(Kind::kCall, steps::expect(decoded->method, decoded->argument, rewrite), at, at);
  step.method = decoded->method;
  // What made the call: a screen's request comes from its route's push, an action from the input
  // before it.
  const auto* type = decoded->argument.as<std::string>();
  if (step.method == kRequestInitialState && type != nullptr) {
    auto push = lastPushOfType_.find(*type);
    step.link = push != lastPushOfType_.end() ? push->second : 0;
  } else {
    step.link = lastInput_;
  }
  pendingCalls_[handle] = {step.seq, step.method};
  commit(std::move(step));
}

void Recorder::hostAnswered(const void* handle, std::span<const uint8_t> envelope, bool atOnce) {
  auto pending = pendingCalls_.find(handle);
  // A call made before the recording began.
  if (pending == pendingCalls_.end()) return;
  PendingCall call = std::move(pending->second);
  pendingCalls_.erase(pending);
  const int64_t at = now();
  Step step = make(Kind::kAnswer, {}, at, at);
  step.envelope = envelopeOf(envelope);
  step.method = std::move(call.method);
  step.link = call.seq;
  step.atOnce = atOnce;
  // Written with its call's number once that is known; counted at its widest.
  step.reservedBytes = steps::answer(step.method, kWidestCall, step.envelope).size();
  commit(std::move(step));
}

void Recorder::addGesture(const Gesture& gesture) {
  std::string text;
  const DisplayPoint from = pointOnDisplay(gesture.fromX, gesture.fromY, display_);
  DisplayPoint to = from;
  switch (gesture.kind) {
    case Gesture::Kind::kTap: {
      const std::optional<std::string> name =
          window_.tapName ? window_.tapName(gesture.fromX, gesture.fromY) : std::nullopt;
      text = name ? steps::tap(*name) : steps::tapAt(from);
      break;
    }
    case Gesture::Kind::kDrag:
      if (gesture.stillMs > 0) {
        // Held where it stopped, then lifted after the pause.
        Gesture moving = gesture;
        moving.endMs -= gesture.stillMs;
        moving.stillMs = 0;
        moving.hold = true;
        addGesture(moving);
        flushDuring();
        Step release = make(Kind::kInput, steps::release(), gesture.endMs, gesture.endMs);
        release.releases = true;
        add(std::move(release));
        return;
      }
      to = pointOnDisplay(gesture.toX, gesture.toY, display_);
      text = steps::drag(from, to, gesture.endMs - gesture.startMs, gesture.hold);
      break;
    case Gesture::Kind::kRelease:
      text = steps::release();
      break;
  }
  Step step = make(Kind::kInput, std::move(text), gesture.startMs, gesture.endMs);
  if (gesture.kind == Gesture::Kind::kRelease) {
    step.releases = true;
    add(std::move(step));
    return;
  }
  if (gesture.hold) step.holds = to;
  // A press and what it made of the finger's way is one step, numbered when the finger went
  // down, before the steps that came while it was down.
  step.seq = gestureSeq_;
  // The wait before a press is that before the finger went down; the loop's turns while it moved
  // come before the steps that follow.
  const bool whileDown = std::exchange(turned_, turnedBeforeDown_);
  add(std::move(step));
  turned_ = whileDown;
}

void Recorder::pointer(int phase, double x, double y) {
  if (std::optional<Gesture> gesture = gestures_.event(phase, x, y, now())) addGesture(*gesture);
  if (phase == SDKUI_POINTER_DOWN) {
    gestureSeq_ = nextSeq_++;
    turnedBeforeDown_ = std::exchange(turned_, false);
  }
  if (!gestures_.down() || gestures_.held()) flushDuring();
}

void Recorder::typed(const QString& text) {
  if (text.isEmpty()) return;
  const int64_t at = now();
  commit(make(Kind::kInput, steps::type(typedAsX(text)), at, at));
}

void Recorder::key(int key, uint32_t modifiers) {
  std::optional<std::string> text = steps::key(key, modifiers);
  if (!text) return;
  const int64_t at = now();
  commit(make(Kind::kInput, std::move(*text), at, at));
}

void Recorder::activated(const QString& name) {
  if (name.isEmpty()) return;
  const int64_t at = now();
  commit(make(Kind::kInput, steps::activate(name.toStdString()), at, at));
}

std::string Recorder::freeShotName(std::string_view wanted) const {
  std::string name = plainShotName(wanted);
  for (int n = 2; shotNames_.contains(name); ++n) {
    name = plainShotName(wanted, "-" + std::to_string(n));
  }
  return name;
}

void Recorder::grabbed(const QString& path) {
  const int64_t at = now();
  // A finger that is down stays down for the picture, held where it is.
  holdPress(at);
  const std::string name = freeShotName(QFileInfo(path).completeBaseName().toStdString());
  shotNames_.insert(name);
  add(make(Kind::kShot, steps::shot(name), at, at));
}

size_t Recorder::estimate() const {
  return kHeadBytes + firstRoutes_.size() * kRouteBytes + firstRoutes_.stateBytes() +
         (firstHold_.empty() ? 0 : firstHold_.size() + kBetweenSteps.size()) + stepBytes_ +
         duringBytes_;
}

void Recorder::trim() {
  while (!steps_.empty() && estimate() > settings_.maxBytes) dropOldest();
}

size_t Recorder::dropOldest() {
  Step& step = steps_.front();
  // What the step did stays in the routes and the display the file begins with.
  switch (step.kind) {
    case Kind::kPush:
      firstRoutes_.pushed(step.route);
      break;
    case Kind::kPop:
      firstRoutes_.popped();
      break;
    case Kind::kSend:
      firstRoutes_.received(*step.call);
      break;
    case Kind::kDisplay:
      firstDisplay_ = step.display;
      break;
    case Kind::kInput:
      // A finger the step holds down is held where the file begins, until its release goes too.
      if (step.holds) firstHold_ = steps::drag(*step.holds, *step.holds, 0, true);
      if (step.releases) firstHold_.clear();
      break;
    case Kind::kCall:
    case Kind::kAnswer:
    case Kind::kShot:
      break;
  }
  const size_t bytes = step.bytes;
  stepBytes_ -= bytes;
  steps_.pop_front();
  return bytes;
}

std::string Recorder::compose() {
  const uint64_t firstKept = steps_.empty() ? nextSeq_ : steps_.front().seq;
  // A call whose cause went with the oldest steps does not come in the replay.
  auto comes = [&](const Step& call) { return call.link >= firstKept; };

  // How each method's calls were answered.
  std::unordered_map<uint64_t, const Step*> answerOf;
  for (const Step& step : steps_) {
    if (step.kind == Kind::kAnswer) answerOf[step.link] = &step;
  }
  std::map<std::string, Answering, std::less<>> answering;
  for (const Step& step : steps_) {
    if (step.kind != Kind::kCall || !comes(step)) continue;
    auto answer = answerOf.find(step.seq);
    Answering how = Answering::kHeld;
    if (answer != answerOf.end() && answer->second->atOnce) {
      const Envelope& envelope = answer->second->envelope;
      if (envelope == Envelope::success({})) how = Answering::kPlain;
      if (envelope.kind == Envelope::Kind::kNotHandled) how = Answering::kNone;
    }
    auto [known, added] = answering.emplace(step.method, how);
    if (!added && known->second != how) known->second = Answering::kHeld;
  }
  std::set<std::string, std::less<>> held;
  std::set<std::string, std::less<>> unhandled;
  for (const auto& [method, how] : answering) {
    if (how == Answering::kHeld) held.insert(method);
    if (how == Answering::kNone) unhandled.insert(method);
  }

  // The calls of held methods, numbered in the order they come, and those not yet answered.
  std::map<std::string, int, std::less<>> calls;
  std::map<std::string, std::vector<int>, std::less<>> unanswered;
  auto called = [&](const std::string& method) {
    const int number = ++calls[method];
    if (held.contains(method)) unanswered[method].push_back(number);
    return number;
  };
  auto answerStep = [&](const std::string& method, int number, const Envelope& envelope) {
    std::vector<int>& waiting = unanswered[method];
    const bool oldest = !waiting.empty() && waiting.front() == number;
    std::erase(waiting, number);
    return steps::answer(method, oldest ? std::nullopt : std::optional<int>(number), envelope);
  };

  // The steps, each after the one before, as the file holds them.
  std::string body;
  body.reserve(stepBytes_ + firstRoutes_.stateBytes() + kHeadBytes);
  auto put = [&body](std::string_view text) {
    body += body.empty() ? "\n    " : kBetweenSteps;
    body += text;
  };
  // The routes up where the kept steps begin, each with its state.
  bool pushedAny = false;
  const TextRewrite hostRewrite = hostTextRewrite(pictures_);
  for (size_t i = 0; i < firstRoutes_.size(); ++i) {
    const RouteStates::Route& route = firstRoutes_.route(i);
    if (i == 0 && route.name == kFirstRoute) continue;
    pushedAny = true;
    put(steps::push(route.name));
    if (route.screenType.empty()) continue;
    if (!route.state.empty()) {
      put(steps::send(route.screenType + ".setState", Value(route.state), Envelope::success({}),
                      hostRewrite));
    }
    const int number = called(std::string(kRequestInitialState));
    put(steps::expect(kRequestInitialState, Value(route.screenType)));
    if (held.contains(kRequestInitialState)) {
      put(answerStep(std::string(kRequestInitialState), number, Envelope::success({})));
    }
  }
  if (pushedAny) put(steps::wait(kRoutesShowMs));
  if (!firstHold_.empty()) put(firstHold_);

  std::unordered_map<uint64_t, int> numberOf;
  int64_t waited = 0;
  for (const Step& step : steps_) {
    waited += step.waitMs;
    std::string_view text = step.text;
    std::string answer;
    if (step.kind == Kind::kCall) {
      if (!comes(step)) continue;
      numberOf[step.seq] = called(step.method);
    } else if (step.kind == Kind::kAnswer) {
      auto number = numberOf.find(step.link);
      if (number == numberOf.end() || !held.contains(step.method)) continue;
      answer = answerStep(step.method, number->second, step.envelope);
      text = answer;
    }
    if (waited > 0) put(steps::wait(std::min(waited, kMaxRecordedWaitMs)));
    waited = 0;
    put(text);
  }
  // The picture of where the recording ended, after the time since the last step, unless the
  // host took one last.
  if (steps_.empty() || steps_.back().kind != Kind::kShot) {
    if (turned_) waited += std::max<int64_t>(1, now() - lastEndMs_);
    if (waited > 0) put(steps::wait(std::min(waited, kMaxRecordedWaitMs)));
    put(steps::shot(freeShotName("end")));
  }

  const bool assets = assets_ || pictures_.used();
  std::string file = scenarioHead(
      firstDisplay_, assets ? std::optional<std::string_view>(".") : std::nullopt, held, unhandled);
  file += body;
  file += scenarioTail();
  return file;
}

std::string Recorder::text() {
  holdPress(now());
  std::string file = compose();
  while (file.size() > settings_.maxBytes && !steps_.empty()) {
    const size_t over = file.size() - settings_.maxBytes;
    size_t dropped = 0;
    while (dropped < over && !steps_.empty()) dropped += dropOldest();
    file = compose();
  }
  return file;
}

bool Recorder::write(QString& why) {
  const std::string file = text();
  QSaveFile out(settings_.path);
  if (!out.open(QIODevice::WriteOnly)) {
    why = out.errorString();
    return false;
  }
  if (out.write(file.data(), static_cast<qint64>(file.size())) !=
      static_cast<qint64>(file.size())) {
    why = out.errorString();
    out.cancelWriting();
    return false;
  }
  if (!out.commit()) {
    why = out.errorString();
    return false;
  }
  return true;
}

}  // namespace sdkui
