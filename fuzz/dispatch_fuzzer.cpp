// The module's dispatch of incoming calls, driven through its C interface as a host drives it.
// The module starts once, headless, with a route of every screen type pushed (so every type has
// a screen that takes its state maps); every input then becomes one call, and the reply must
// always be a well-formed envelope: a success of null for every call that reads as a method call,
// a success of null or an error envelope for bytes that do not.
//
// Input: one byte picks the shape of a call, the rest is its material.
//   0: "LoadingScreen.setState" with the state map {"status": V}
//   1: "LoadingScreen.setState" with the value V as its argument (any value, any map)
//   2: a method name (the material up to its first zero byte) with the value V behind it
//   3: the material as it stands
//   4: a state map of one screen built from its own keys: a byte picks the screen, then for each
//      of its keys in order a control byte and a length byte with that many bytes of material:
//      the control's low two bits say absent, null, a value of the key's type (a text of the
//      material, or a truth value of the material's first bit) or any value V of the material;
//      what is left goes under a key the screen does not know
// Then the whole input goes as it stands too, as bytes a confused host might send.
// V is the rest read as an encoded value; when it does not read as one, it is that text (or,
// when that is not UTF-8, the bytes as a byte list).
#include <sdkui/method_codec.h>
#include <sdkui/sdkui.h>
#include <sdkui/sdkui_automation.h>

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "screens/screen_contracts.h"

namespace {

using sdkui::Value;

struct Reply {
  bool arrived = false;
  sdkui::Bytes bytes;
};

void onReply(void* context, const std::uint8_t* envelope, std::size_t size) {
  auto* reply = static_cast<Reply*>(context);
  fuzz::check(!reply->arrived, "one call answered twice");
  reply->arrived = true;
  if (envelope != nullptr) reply->bytes.assign(envelope, envelope + size);
}

// The module's own calls ("requestinitialstate") are answered at once with success, null.
void onMessage(void*, const char*, const std::uint8_t*, std::size_t, sdkui_reply* reply) {
  const sdkui::Bytes success = sdkui::encodeSuccess({});
  sdkui_reply_send(reply, success.data(), success.size());
}

void onLog(void*, const char*) {}

// The host's application object and the running module on it, started on the first input and
// kept to the end of the process.
class RunningModule {
 public:
  RunningModule() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    application_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
    const sdkui_host host{sizeof(sdkui_host), nullptr, onMessage, onLog, 0u};
    fuzz::check(sdkui_start(&host, nullptr, &module_) == SDKUI_OK, "the module does not start");
    for (const sdkui::ScreenContract* screen : sdkui::kScreenContracts) {
      fuzz::check(sdkui_push_route(module_, std::string(screen->route).c_str()) == SDKUI_OK,
                  "a route does not push");
    }
    sdkui_wait_frame(module_, 1000);
  }
  RunningModule(const RunningModule&) = delete;
  RunningModule& operator=(const RunningModule&) = delete;

  sdkui_module* get() const { return module_; }

 private:
  int argc_ = 1;
  std::array<char, 5> programName_{'f', 'u', 'z', 'z', '\0'};
  std::array<char*, 2> argv_{programName_.data(), nullptr};
  std::unique_ptr<QGuiApplication> application_;
  sdkui_module* module_ = nullptr;
};

// libFuzzer ends a clean run with exit(), and from inside exit() the toolkit cannot be torn down:
// the process-wide objects it made while drawing are destroyed before anything registered earlier,
// and stopping the module or destroying the application then crashes. So the process ends here, at
// once, with the module still running (its destructor never runs); a finding never gets this far
// (libFuzzer ends those itself).
void endProcess() {
  std::fflush(nullptr);
  std::_Exit(0);
}

sdkui_module* module() {
  static const RunningModule running;
  // Registered after the module's start, so it runs before every destructor registered so far.
  static const bool endsAtExit = std::atexit(endProcess) == 0;
  fuzz::check(endsAtExit, "cannot register the end of the process");
  return running.get();
}

Value fuzzedValue(std::span<const std::uint8_t> material) {
  sdkui::Decoded<Value> decoded = sdkui::decodeValue(material);
  if (decoded) return std::move(decoded).value();
  const sdkui::Bytes asText =
      sdkui::encodeValue(Value(std::string(material.begin(), material.end())));
  sdkui::Decoded<Value> text = sdkui::decodeValue(asText);
  if (text) return std::move(text).value();
  return Value(sdkui::Bytes(material.begin(), material.end()));
}

// A text of the material: the bytes when they are UTF-8, else each byte as a character.
Value textOf(std::span<const std::uint8_t> material) {
  const Value value =
      fuzzedValue(sdkui::encodeValue(Value(std::string(material.begin(), material.end()))));
  if (value.is<std::string>()) return value;
  std::string text;
  for (std::uint8_t b : material) text += static_cast<char>(b & 0x7f);
  return Value(std::move(text));
}

// Shape 4: a state map of one screen from its own keys.
Value screenStateOf(std::span<const std::uint8_t> material, std::string& method) {
  using sdkui::KeyType;
  const auto& screens = sdkui::kScreenContracts;
  const sdkui::ScreenContract& screen =
      *screens[material.empty() ? 0 : material[0] % screens.size()];
  method = std::string(screen.type) + ".setState";
  size_t at = material.empty() ? 0 : 1;
  sdkui::ValueMap map;
  for (const sdkui::StateKey& key : screen.keys) {
    if (at + 2 > material.size()) break;
    const std::uint8_t control = material[at];
    const size_t length = std::min<size_t>(material[at + 1], material.size() - at - 2);
    const std::span<const std::uint8_t> piece = material.subspan(at + 2, length);
    at += 2 + length;
    Value value;
    switch (control & 3) {
      case 0:
        continue;  // absent
      case 1:
        break;  // null
      case 2:
        value = key.type == KeyType::kFlag ? Value(!piece.empty() && (piece[0] & 1) != 0)
                                           : textOf(piece);
        break;
      default:
        value = fuzzedValue(piece);
    }
    map.emplace_back(Value(std::string(key.name)), std::move(value));
  }
  if (at < material.size())
    map.emplace_back(Value("unknownkey"), fuzzedValue(material.subspan(at)));
  return Value(std::move(map));
}

sdkui::Bytes callOf(std::uint8_t shape, std::span<const std::uint8_t> material) {
  switch (shape % 5) {
    case 0:
      return sdkui::encodeMethodCall("LoadingScreen.setState",
                                     sdkui::ValueMap{{Value("status"), fuzzedValue(material)}});
    case 1:
      return sdkui::encodeMethodCall("LoadingScreen.setState", fuzzedValue(material));
    case 2: {
      const auto zero = std::find(material.begin(), material.end(), std::uint8_t{0});
      const std::string method(material.begin(), zero);
      const std::span<const std::uint8_t> rest(zero == material.end() ? zero : zero + 1,
                                               material.end());
      return sdkui::encodeMethodCall(method, fuzzedValue(rest));
    }
    case 3:
      return sdkui::Bytes(material.begin(), material.end());
    default: {
      std::string method;
      Value state = screenStateOf(material, method);
      return sdkui::encodeMethodCall(method, state);
    }
  }
}

// Sends `call` and checks its reply: success with null for whatever reads as a method call, an
// error envelope (or success with null) for bytes that do not.
void sendAndCheck(const sdkui::Bytes& call) {
  Reply reply;
  const int status = sdkui_send(module(), SDKUI_CHANNEL, call.data(), call.size(), onReply, &reply);
  fuzz::check(status == SDKUI_OK, "sdkui_send refused a call");
  fuzz::check(reply.arrived, "a call got no reply");
  const sdkui::Decoded<sdkui::Envelope> envelope = sdkui::decodeEnvelope(reply.bytes);
  fuzz::check(envelope.ok(), "the reply is not a well-formed envelope");
  const bool nullSuccess =
      envelope->kind == sdkui::Envelope::Kind::kSuccess && envelope->result.isNull();
  if (sdkui::decodeMethodCall(call)) {
    fuzz::check(nullSuccess, "a method call was not answered with success, null");
  } else {
    fuzz::check(envelope->kind == sdkui::Envelope::Kind::kError || nullSuccess,
                "malformed bytes were answered with something other than an error or null");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::enterPrivateFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  sendAndCheck(callOf(data[0], fuzz::bytesOf(data + 1, size - 1)));
  sendAndCheck(sdkui::Bytes(data, data + size));
  // Lets the screen take the new status and draw it, as the next frame would.
  sdkui_process_events(module(), 0);
  return 0;
}
