#include "testing/test_host.h"

#include <chrono>
#include <cstdio>

namespace sdkui::testing {
namespace {

Envelope decodeReply(const uint8_t* envelope, size_t size) {
  auto reply = decodeEnvelope({envelope, envelope == nullptr ? 0 : size});
  if (!reply.ok()) return Envelope::error("undecodable", reply.error());
  return *reply;
}

struct ReplyCatcher {
  bool called = false;
  Envelope reply;
  static void onReply(void* context, const uint8_t* envelope, size_t size) {
    auto* self = static_cast<ReplyCatcher*>(context);
    self->called = true;
    self->reply = decodeReply(envelope, size);
  }
};

}  // namespace

std::string describe(const Envelope& reply) {
  switch (reply.kind) {
    case Envelope::Kind::kNotHandled:
      return "no envelope";
    case Envelope::Kind::kSuccess:
      return reply.result.isNull() ? "ok null" : "ok " + std::string(reply.result.kindName());
    case Envelope::Kind::kError:
      return "error " + reply.errorCode + ": " + reply.errorMessage.value_or("");
  }
  return "";
}

TestHost::TestHost() : TestHost(Options{}) {}

TestHost::TestHost(const Options& options) {
  sdkui_host host{};
  host.struct_size = sizeof host;
  host.context = this;
  host.on_message = options.installMessageHandler ? &TestHost::onMessage : nullptr;
  host.on_log = options.installLog ? &TestHost::onLog : nullptr;
  startStatus_ = sdkui_start(&host, options.initialRoute, &module_);
  if (module_ != nullptr) sdkui_set_display(module_, &options.display);
}

TestHost::~TestHost() {
  if (module_ != nullptr) sdkui_stop(module_);
}

std::vector<std::string> TestHost::methods() const {
  std::vector<std::string> out;
  for (const RecordedCall& call : calls_) out.push_back(call.method);
  return out;
}

std::optional<RecordedCall> TestHost::waitForCall(std::string_view method, int maxMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
  while (true) {
    for (const RecordedCall& call : calls_) {
      if (call.method == method) return call;
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    sdkui_process_events(module_, 10);
  }
}

int TestHost::answerHeld(const Envelope& reply) {
  const Bytes envelope = encodeEnvelope(reply);
  const int count = static_cast<int>(heldReplies_.size());
  for (sdkui_reply* held : std::exchange(heldReplies_, {})) {
    sdkui_reply_send(held, envelope.empty() ? nullptr : envelope.data(), envelope.size());
  }
  return count;
}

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
  ReplyCatcher catcher;
  const int result = sdkui_send(module_, channel, call.empty() ? nullptr : call.data(), call.size(),
                                &ReplyCatcher::onReply, &catcher);
  if (status != nullptr) *status = result;
  if (!catcher.called) return Envelope::error("unanswered", "the module gave no reply");
  return catcher.reply;
}

Envelope TestHost::send(std::string_view method, const Value& argument) {
  return sendBytes(encodeMethodCall(method, argument));
}

Envelope TestHost::sendState(std::string_view screenType, const State& state) {
  ValueMap map;
  for (const auto& [key, value] : state) map.emplace_back(Value(key), value);
  return send(std::string(screenType) + ".setState", Value(std::move(map)));
}

int TestHost::push(const char* routeName) { return sdkui_push_route(module_, routeName); }

int TestHost::pop() { return sdkui_pop_route(module_); }

void TestHost::setDisplay(double width, double height, double pixelRatio) {
  sdkui_display display{sizeof display, width, height, pixelRatio, 0, 0, 0, 0, 0, 1};
  setDisplay(display);
}

void TestHost::setDisplay(const sdkui_display& display) { sdkui_set_display(module_, &display); }

int TestHost::setAssetFolder(const char* folder) { return sdkui_set_asset_folder(module_, folder); }

void TestHost::processEvents(int maxMs) { sdkui_process_events(module_, maxMs); }

bool TestHost::waitFrame(int maxMs) { return sdkui_wait_frame(module_, maxMs) == SDKUI_OK; }

bool TestHost::waitUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (condition()) return true;
    waitFrame(1000);
  }
  return condition();
}

std::optional<Bounds> TestHost::find(const char* accessibleName) const {
  Bounds b;
  if (sdkui_find(module_, accessibleName, &b.x, &b.y, &b.width, &b.height) != SDKUI_OK) {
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
  if (down != SDKUI_OK) return down;
  return pointer(SDKUI_POINTER_UP, x, y);
}

int TestHost::pointer(int phase, double x, double y, int id) {
  return sdkui_pointer(module_, phase, id, x, y);
}

int TestHost::type(const char* text) { return sdkui_text_input(module_, text); }

int TestHost::grab(const char* pngPath) { return sdkui_grab_png(module_, pngPath); }

void TestHost::onMessage(void* context, const char* channel, const uint8_t* bytes, size_t size,
                         sdkui_reply* reply) {
  static_cast<TestHost*>(context)->received(channel, bytes, size, reply);
}

void TestHost::onLog(void* context, const char* line) {
  static_cast<TestHost*>(context)->log_.emplace_back(line);
}

void TestHost::received(const char* channel, const uint8_t* bytes, size_t size,
                        sdkui_reply* reply) {
  RecordedCall call;
  call.channel = channel != nullptr ? channel : "";
  auto decoded = decodeMethodCall({bytes, size});
  if (decoded.ok()) {
    call.method = decoded->method;
    call.argument = decoded->argument;
  } else {
    call.error = decoded.error();
  }
  calls_.push_back(call);

  if (holdAll_ || held_.contains(call.method)) {
    heldReplies_.push_back(reply);
  } else {
    auto answer = answers_.find(call.method);
    const Bytes envelope =
        encodeEnvelope(answer != answers_.end() ? answer->second : Envelope::success({}));
    sdkui_reply_send(reply, envelope.empty() ? nullptr : envelope.data(), envelope.size());
  }
  if (reaction_) reaction_(call);
}

}  // namespace sdkui::testing
