// sdkui.hpp - the C++ binding of the SDK UI module: the C interface of <sdkui/sdkui.h> as a RAII
// object that takes and gives values of the channel's encoding (<sdkui/method_codec.h>, the
// library SdkUi::codec) instead of bytes, with callbacks as lambdas. Header only, C++20; the rules
// of the C interface hold (the UI thread only, callbacks on it).
//
//   using namespace sdkui::host;
//   Module ui({.onCall = [&](const Call& call, Reply reply) {
//                if (call.method == "dismiss") done = true;
//                reply.success();
//              }},
//             "/notice");  // throws sdkui::host::Error when it does not start
//   ui.setDisplay({.width = 390, .height = 844, .pixelRatio = 3});
//   ui.sendState("NoticeScreen", {{"heading", "Update ready"}, {"button1", "Restart"}});
//   // or, typed, with <sdkui/sdkui_screens.hpp>:
//   ui.sendState(sdkui::screens::NoticeScreen{.heading = "Update ready", .button1 = "Restart"});
//   while (!done) {  // the host's loop; or ui.run() until ui.quit()
//     ui.processEvents(16);
//     std::this_thread::sleep_for(std::chrono::milliseconds(16));
//   }
//
// examples/hosts/notice.cpp in the source tree is a whole host.
#ifndef SDKUI_SDKUI_HPP
#define SDKUI_SDKUI_HPP

#include <sdkui/method_codec.h>
#include <sdkui/sdkui.h>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdkui::host {

// A call of the C interface that failed: its status and the status's text.
class Error : public std::runtime_error {
 public:
  Error(const std::string& what, int status)
      : std::runtime_error(what + ": " + sdkui_status_text(status)), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

// The display the module draws for, in logical pixels (see sdkui_display).
struct Display {
  double width = 390;
  double height = 844;
  double pixelRatio = 1;
  double insetLeft = 0;
  double insetTop = 0;
  double insetRight = 0;
  double insetBottom = 0;
  double keyboardInset = 0;
  double textScale = 1;

  sdkui_display toC() const {
    return {
        sizeof(sdkui_display), width,         height,   pixelRatio, insetLeft, insetTop, insetRight,
        insetBottom,           keyboardInset, textScale};
  }
  friend bool operator==(const Display&, const Display&) = default;
};

enum class Pointer {
  kDown = SDKUI_POINTER_DOWN,
  kMove = SDKUI_POINTER_MOVE,
  kUp = SDKUI_POINTER_UP,
  kCancel = SDKUI_POINTER_CANCEL,
};

// A state map with text keys, written as {{"status", "ready"}, {"count", 3}}.
using State = std::vector<std::pair<std::string, Value>>;

inline Value stateMap(const State& state) {
  ValueMap map;
  map.reserve(state.size());
  for (const auto& [key, value] : state) map.emplace_back(Value(key), value);
  return Value(std::move(map));
}

// One call that the module made to the host, decoded; `error` says why its bytes could not be
// read, if they could not (method and argument are then empty).
struct Call {
  std::string channel;
  std::string method;
  Value argument;
  std::string error;
};

// The host's pending answer to one call. It answers once; a Reply dropped unanswered leaves the
// call pending, as the C interface does, until the module stops.
class Reply {
 public:
  Reply() = default;
  explicit Reply(sdkui_reply* reply) : reply_(reply) {}
  Reply(Reply&& other) noexcept : reply_(std::exchange(other.reply_, nullptr)) {}
  Reply& operator=(Reply&& other) noexcept {
    reply_ = std::exchange(other.reply_, nullptr);
    return *this;
  }
  Reply(const Reply&) = delete;
  Reply& operator=(const Reply&) = delete;

  bool pending() const { return reply_ != nullptr; }

  int send(const Envelope& envelope) {
    if (reply_ == nullptr) return SDKUI_E_STATE;
    const Bytes bytes = encodeEnvelope(envelope);
    return sdkui_reply_send(std::exchange(reply_, nullptr), bytes.empty() ? nullptr : bytes.data(),
                            bytes.size());
  }
  int success(const Value& result = {}) { return send(Envelope::success(result)); }
  int error(std::string code, std::optional<std::string> message = std::nullopt,
            Value details = {}) {
    return send(Envelope::error(std::move(code), std::move(message), std::move(details)));
  }
  // "No handler for this method".
  int notHandled() { return send(Envelope::notHandled()); }

  // For a host that answers through the C interface itself.
  sdkui_reply* release() { return std::exchange(reply_, nullptr); }

 private:
  sdkui_reply* reply_ = nullptr;
};

// A reply envelope that the host received; one whose bytes cannot be read comes as an error with
// the code "undecodable".
inline Envelope readEnvelope(std::span<const uint8_t> bytes) {
  auto decoded = decodeEnvelope(bytes);
  if (!decoded.ok()) return Envelope::error("undecodable", decoded.error());
  return std::move(decoded).value();
}

struct Callbacks {
  // Each call of the module ("requestinitialstate", "dismiss", the screens' actions); answer it
  // through `reply`, now or later. Unset: the host has no handlers, and each call completes as
  // "not handled".
  std::function<void(const Call& call, Reply reply)> onCall = {};
  // Each log line of the module. Unset: the lines go to standard error.
  std::function<void(std::string_view line)> onLog = {};
  // Keep the process's Qt message handler instead of routing Qt's messages to onLog.
  bool keepMessageHandler = false;
};

// The keys of sdkui_key; modifiers are the SDKUI_KEY_MOD_* bits.
enum class Key {
  kTab = SDKUI_KEY_TAB,
  kEnter = SDKUI_KEY_ENTER,
  kSpace = SDKUI_KEY_SPACE,
  kEscape = SDKUI_KEY_ESCAPE,
};

class Module {
 public:
  using ReplyHandler = std::function<void(const Envelope& reply)>;
  using ReplyBytesHandler = std::function<void(std::span<const uint8_t> envelope)>;

  // Starts the module on `initialRoute` (null: "debug"); throws Error when it does not start.
  explicit Module(Callbacks callbacks, const char* initialRoute = nullptr)
      : callbacks_(std::move(callbacks)) {
    const int status = start(initialRoute);
    if (status != SDKUI_OK) throw Error("sdkui_start", status);
  }
  // The same without exceptions: null, and `status` set, when the module does not start.
  static std::unique_ptr<Module> tryStart(Callbacks callbacks, const char* initialRoute,
                                          int& status) {
    std::unique_ptr<Module> module(new Module(Unstarted{}, std::move(callbacks)));
    status = module->start(initialRoute);
    if (status != SDKUI_OK) return nullptr;
    return module;
  }
  ~Module() {
    if (module_ != nullptr) sdkui_stop(module_);
  }
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  // The C interface's handle, for the functions this class does not wrap.
  sdkui_module* handle() const { return module_; }

  int setDisplay(const Display& display) {
    const sdkui_display c = display.toC();
    return sdkui_set_display(module_, &c);
  }
  int setAssetFolder(const std::string& folder) {
    return sdkui_set_asset_folder(module_, folder.c_str());
  }
  int push(std::string_view route) { return sdkui_push_route(module_, std::string(route).c_str()); }
  int pop() { return sdkui_pop_route(module_); }

  // Sends `method` with `argument`; `onReply` gets the module's reply, possibly before this
  // returns.
  int send(std::string_view method, const Value& argument = {}, ReplyHandler onReply = {}) {
    ReplyBytesHandler bytesHandler;
    if (onReply) {
      bytesHandler = [onReply = std::move(onReply)](std::span<const uint8_t> envelope) {
        onReply(readEnvelope(envelope));
      };
    }
    return sendBytes(encodeMethodCall(method, argument), std::move(bytesHandler));
  }
  // "SCREENTYPE.setState" with a state map.
  int sendState(std::string_view screenType, const State& state, ReplyHandler onReply = {}) {
    return send(std::string(screenType) + ".setState", stateMap(state), std::move(onReply));
  }
  // A screen's state from its struct of <sdkui/sdkui_screens.hpp>: the members that are set, and
  // nothing else.
  template <class Screen>
  requires requires(const Screen& screen) {
    std::string_view(Screen::kType);
    { screen.state() } -> std::same_as<Value>;
  }
  int sendState(const Screen& screen, ReplyHandler onReply = {}) {
    return send(std::string(Screen::kType) + ".setState", screen.state(), std::move(onReply));
  }
  // An encoded call as it stands, for hosts that bring their own bytes.
  int sendBytes(std::span<const uint8_t> call, ReplyBytesHandler onReply = {},
                const char* channel = SDKUI_CHANNEL) {
    if (!onReply) {
      return sdkui_send(module_, channel, call.empty() ? nullptr : call.data(), call.size(),
                        nullptr, nullptr);
    }
    // A reply may come later than this call, so its handler stays until it has run.
    pendingReplies_.push_back({this, std::move(onReply)});
    PendingReply* pending = &pendingReplies_.back();
    return sdkui_send(module_, channel, call.empty() ? nullptr : call.data(), call.size(),
                      &Module::replied, pending);
  }

  int pointer(Pointer phase, double x, double y, int id = 0) {
    return sdkui_pointer(module_, static_cast<int>(phase), id, x, y);
  }
  int textInput(const std::string& text) { return sdkui_text_input(module_, text.c_str()); }
  // One key of a hardware keyboard, pressed and released.
  int key(Key key, uint32_t modifiers = 0) {
    return sdkui_key(module_, static_cast<int>(key), modifiers);
  }

  // Handles what is pending (the module's calls reach onCall from here) for at most `maxMs`, and
  // returns as soon as nothing is pending: a loop around it paces itself.
  int processEvents(int maxMs = 0) { return sdkui_process_events(module_, maxMs); }
  // Runs the module's loop until quit() is called, from a callback; nothing else ends it.
  int run() { return sdkui_run(module_); }
  int quit() { return sdkui_quit(module_); }

  // Writes the session down as a preview scenario into `path` until recordStop, or until the
  // module stops (see sdkui_record_start): what the user typed and the device's paths never go
  // in. `flags` SDKUI_RECORD_LIMIT_KB(n) keeps at most n kilobytes of it, 0 the default 4 MB.
  int recordStart(const std::string& path, unsigned flags = 0) {
    return sdkui_record_start(module_, path.c_str(), flags);
  }
  // Writes the recording's file whole; SDKUI_E_WRITE when it cannot be written.
  int recordStop() { return sdkui_record_stop(module_); }

 private:
  struct PendingReply {
    Module* owner;
    ReplyBytesHandler handler;
  };

  struct Unstarted {};
  Module(Unstarted, Callbacks callbacks) : callbacks_(std::move(callbacks)) {}

  int start(const char* initialRoute) {
    sdkui_host host{};
    host.struct_size = sizeof host;
    host.context = this;
    host.on_message = callbacks_.onCall ? &Module::received : nullptr;
    host.on_log = callbacks_.onLog ? &Module::logged : nullptr;
    host.flags = callbacks_.keepMessageHandler ? SDKUI_HOST_KEEP_MESSAGE_HANDLER : 0u;
    return sdkui_start(&host, initialRoute, &module_);
  }

  // A host's callback that throws must not unwind into the module: what it threw is logged.
  void reportThrown(const char* where) noexcept {
    std::string line = std::string("sdkui.hpp: the host's ") + where + " threw";
    try {
      throw;
    } catch (const std::exception& e) {
      line += std::string(": ") + e.what();
    } catch (...) {
    }
    if (callbacks_.onLog && where != std::string_view("onLog")) {
      try {
        callbacks_.onLog(line);
        return;
      } catch (...) {
      }
    }
    std::fprintf(stderr, "%s\n", line.c_str());
  }

  static void received(void* context, const char* channel, const uint8_t* bytes, size_t size,
                       sdkui_reply* reply) {
    auto* self = static_cast<Module*>(context);
    Reply answer(reply);
    Call call;
    call.channel = channel != nullptr ? channel : "";
    auto decoded = decodeMethodCall({bytes, bytes != nullptr ? size : 0});
    if (decoded.ok()) {
      call.method = decoded->method;
      call.argument = decoded->argument;
    } else {
      call.error = decoded.error();
    }
    try {
      self->callbacks_.onCall(call, std::move(answer));
    } catch (...) {
      self->reportThrown("onCall");
    }
  }

  static void logged(void* context, const char* line) {
    auto* self = static_cast<Module*>(context);
    try {
      self->callbacks_.onLog(line != nullptr ? line : "");
    } catch (...) {
      self->reportThrown("onLog");
    }
  }

  static void replied(void* context, const uint8_t* envelope, size_t size) {
    auto* pending = static_cast<PendingReply*>(context);
    Module* self = pending->owner;
    ReplyBytesHandler handler = std::move(pending->handler);
    // The C interface answers a call once: its handler goes now.
    self->pendingReplies_.remove_if([pending](const PendingReply& p) { return &p == pending; });
    try {
      handler({envelope, envelope != nullptr ? size : 0});
    } catch (...) {
      self->reportThrown("reply handler");
    }
  }

  Callbacks callbacks_;
  sdkui_module* module_ = nullptr;
  std::list<PendingReply> pendingReplies_;
};

}  // namespace sdkui::host

#endif  // SDKUI_SDKUI_HPP
