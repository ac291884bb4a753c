/*
 * Drives one module through its C interface and keeps what comes back. Calls from the module enter
 * through received(), which records them, answers or holds the reply, and then runs the test's
 * reaction; waitForCall searches that same record while it pumps events. Calls to the module are
 * encoded, pass through sendBytes and return as a decoded Envelope. If the start failed, module()
 * is null and startStatus() holds the reason.
 */
#include "testing/test_host.h"

#include <chrono>
#include <cstdio>

namespace sdkui::testing {

std::string describe(const Envelope& reply) {
  switch (reply.kind) {
    case Envelope::Kind::kNotHandled:
      return "no envelope";
    case Envelope::Kind::kSuccess:
      return reply.result.isNull() ? "ok null" : "ok " + std::string(reply.result.kindName());
    case Envelope::Kind::kError:
      return "error " + reply.errorCode + ": " + reply.errorMessage.value_or("");
  }
  // Reached only for a kind that the switch does not list.
  return "";
}

TestHost::TestHost() : TestHost(Options{}) {}

TestHost::TestHost(const Options& options) {
  host::Callbacks callbacks;
  // Both callbacks capture this, so the object must stay at its address; the deleted copy
  // operations see to that.
  if (options.installMessageHandler) {
    callbacks.onCall = [this](const RecordedCall& call, host::Reply reply) {
      received(call, std::move(reply));
    };
  }
  // Without this callback log_ stays empty, so countLog and moduleLogLines return 0.
  if (options.installLog) {
    callbacks.onLog = [this](std::string_view line) { log_.emplace_back(line); };
  }
  module_ = host::Module::tryStart(std::move(callbacks), options.initialRoute, startStatus_);
  // Setting the display needs a handle, so it can only follow a successful start.
  if (module_) sdkui_set_display(module(), &options.display);
}

TestHost::~TestHost() = default;

std::vector<std::string> TestHost::methods() const {
  std::vector<std::string> out;
  for (const RecordedCall& call : calls_) out.push_back(call.method);
  return out;
}

// The record is searched before the clock is checked, so a call that has already arrived is found
// even with maxMs 0. The call is copied, not removed: a second wait for the same method returns
// the same call until takeCalls empties the record.
std::optional<RecordedCall> TestHost::waitForCall(std::string_view method, int maxMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
  while (true) {
    for (const RecordedCall& call : calls_) {
      if (call.method == method) return call;
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    sdkui_process_events(module(), 10);
  }
}

int TestHost::answerHeld(const Envelope& reply) {
  const int count = static_cast<int>(heldReplies_.size());
  // The list is emptied before the first reply goes out, so a call that is held while these are
  // being sent waits in the fresh list and is not part of the count.
  for (host::Reply& held : std::exchange(heldReplies_, {})) held.send(reply);
  return count;
}

std::vector<sdkui_reply*> TestHost::takeHeldReplies() {
  std::vector<sdkui_reply*> out;
  // release() hands over the raw pointer, so answering it is now up to the caller.
  for (host::Reply& held : std::exchange(heldReplies_, {})) out.push_back(held.release());
  return out;
}

// A line counts once however often it contains the part, and an empty part matches every line.
int TestHost::countLog(std::string_view part) const {
  int count = 0;
  for (const std::string& line : log_) count += line.find(part) != std::string::npos ? 1 : 0;
  return count;
}

int TestHost::moduleLogLines() const {
  int count = 0;
  for (const std::string& line : log_) count += line.starts_with("sdkui") ? 1 : 0;
  return count;
}

Envelope TestHost::sendBytes(const Bytes& call, const char* channel, int* status) {
  std::optional<Envelope> reply;
  // Without a module the call still goes to sdkui_send, with a null handle, so that the status is
  // the C interface's own. Only a reply delivered before the send returns is seen here; otherwise
  // the result is the "unanswered" error.
  const int result =
      module_ ? module_->sendBytes(
                    call,
                    [&reply](std::span<const uint8_t> bytes) { reply = host::readEnvelope(bytes); },
                    channel)
              : sdkui_send(nullptr, channel, nullptr, 0, nullptr, nullptr);
  if (status != nullptr) *status = result;
  if (!reply) return Envelope::error("unanswered", "the module gave no reply");
  return *reply;
}

Envelope TestHost::send(std::string_view method, const Value& argument) {
  return sendBytes(encodeMethodCall(method, argument));
}

Envelope TestHost::sendState(std::string_view screenType, const State& state) {
  return send(std::string(screenType) + ".setState", host::stateMap(state));
}

int TestHost::push(const char* routeName) { return sdkui_push_route(module(), routeName); }

int TestHost::pop() { return sdkui_pop_route(module()); }

void TestHost::setDisplay(double width, double height, double pixelRatio) {
  sdkui_display display{sizeof display, width, height, pixelRatio, 0, 0, 0, 0, 0, 1};
  setDisplay(display);
}

void TestHost::setDisplay(const sdkui_display& display) { sdkui_set_display(module(), &display); }

int TestHost::setAssetFolder(const char* folder) {
  return sdkui_set_asset_folder(module(), folder);
}

void TestHost::processEvents(int maxMs) { sdkui_process_events(module(), maxMs); }

bool TestHost::waitFrame(int maxMs) { return sdkui_wait_frame(module(), maxMs) == SDKUI_OK; }

// The condition is tested before each frame and once more after the last, so maxFrames 2 allows
// three tests. A wait that times out also uses up a frame: with the default 120, a module that
// draws nothing takes about two minutes to fail.
bool TestHost::waitUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (condition()) return true;
    waitFrame(1000);
  }
  return condition();
}

std::optional<Bounds> TestHost::find(const char* accessibleName) const {
  Bounds b;
  if (sdkui_find(module(), accessibleName, &b.x, &b.y, &b.width, &b.height) != SDKUI_OK) {
    return std::nullopt;
  }
  return b;
}

int TestHost::tap(const char* accessibleName) {
  const auto bounds = find(accessibleName);
  if (!bounds) return SDKUI_E_NOT_FOUND;
  return tapAt(bounds->centerX(), bounds->centerY());
}

int TestHost::tapAt(double x, double y) {
  const int down = pointer(SDKUI_POINTER_DOWN, x, y);
  // A refused press is returned as it is, and no release follows it.
  if (down != SDKUI_OK) return down;
  return pointer(SDKUI_POINTER_UP, x, y);
}

int TestHost::pointer(int phase, double x, double y, int id) {
  return sdkui_pointer(module(), phase, id, x, y);
}

int TestHost::type(const char* text) { return sdkui_text_input(module(), text); }

int TestHost::key(int key, uint32_t modifiers) { return sdkui_key(module(), key, modifiers); }

// Needs a started module, since module_ is dereferenced. Each line must end in a newline to be
// kept: "a\nb\n" gives two lines, "a\nb" only the first.
std::vector<std::string> TestHost::accessibilityTree() const {
  std::vector<std::string> lines;
  const std::optional<std::string> tree = host::accessibilityTree(*module_);
  if (!tree) return lines;
  size_t start = 0;
  while (start < tree->size()) {
    const size_t end = tree->find('\n', start);
    if (end == std::string::npos) break;
    lines.push_back(tree->substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

int TestHost::activate(const char* accessibleName) {
  return sdkui_activate(module(), accessibleName);
}

int TestHost::grab(const char* pngPath) { return sdkui_grab_png(module(), pngPath); }

void TestHost::received(const RecordedCall& call, host::Reply reply) {
  calls_.push_back(call);
  // Holding wins over an answer set for the same method.
  if (holdAll_ || held_.contains(call.method)) {
    heldReplies_.push_back(std::move(reply));
  } else {
    auto answer = answers_.find(call.method);
    reply.send(answer != answers_.end() ? answer->second : Envelope::success({}));
  }
  // The reaction comes last, so it already finds the call in calls(). It is given the parameter,
  // not the stored copy, so it may call takeCalls.
  if (reaction_) reaction_(call);
}

}  // namespace sdkui::testing
