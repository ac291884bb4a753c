// The module's end of the method channel "sdkui/interop", and the log that goes with it.
//
// There is one endpoint per process, as a platform's channel messenger is one per process: the
// registry of `Host` and every screen state reach the host through it. The running module attaches
// its host side on start and detaches it on stop; without one, calls fail and lines go to standard
// error.
#ifndef SDK_UI_BRIDGE_CHANNEL_H
#define SDK_UI_BRIDGE_CHANNEL_H

#include <sdkui/method_codec.h>

#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace sdkui {

class Channel {
 public:
  // Completes an outgoing call with the host's raw envelope bytes (empty: no handler).
  using ReplyBytes = std::function<void(std::span<const uint8_t> envelope)>;
  // How the running module hands an encoded call to the host.
  using Deliver = std::function<void(Bytes call, ReplyBytes onReply)>;
  using LogSink = std::function<void(std::string_view line)>;
  // The handler of incoming calls; it may throw, which the channel answers with an error envelope.
  using IncomingHandler = std::function<Value(const MethodCall& call)>;
  // The answer to an outgoing call; a call that could not be made completes with an error
  // envelope whose code is "channel".
  using Completion = std::function<void(const Envelope& reply)>;

  static Channel& instance();

  void attach(Deliver deliver, LogSink log);
  void detach();

  // Installs the handler of incoming calls, replacing any earlier one.
  void setIncomingHandler(IncomingHandler handler);

  // A call from the host: decodes it, runs the incoming handler and returns the encoded envelope.
  // Bytes that are not a method call are answered with an error envelope (code "malformed").
  // Without an incoming handler the answer is empty: no handler. `taken` (if any) gets the
  // decoded call, which the channel has done with, and its reply once the handler has run.
  using Taken = std::function<void(MethodCall&& call, const Bytes& reply)>;
  Bytes receive(std::span<const uint8_t> call, const Taken& taken = {});

  // A call to the host. Never throws; `done` runs once, when the host answers (possibly never).
  void send(std::string_view method, const Value& argument, Completion done);

  // One log line, without a line end.
  void log(std::string_view line) const;
  // A line written once while a module is attached: the first time `subject` (a short text that
  // tells the line apart) comes, `line` makes it and it is written; the same subject again makes
  // and writes nothing. After kMaxSaidOnce subjects the next one writes `past` instead, and any
  // after it nothing: a host that sends ever new subjects costs neither memory nor time.
  void logOnce(std::string subject, const std::function<std::string()>& line,
               std::string_view past);
  static constexpr size_t kMaxSaidOnce = 256;

  // The number of a new handle of a call that the host answers later: never 0, and counted on for
  // the whole process, across modules, so that a number is not given again before the count comes
  // round and a handle of a module stopped before is stale in the next one.
  uintptr_t newReplyNumber();

 private:
  Channel() = default;

  Deliver deliver_;
  LogSink log_;
  IncomingHandler incoming_;
  std::set<std::string, std::less<>> saidOnce_;
  bool saidPast_ = false;
  uintptr_t lastReplyNumber_ = 0;  // attaching and detaching leave it
};

// The name of the UI layer, which starts every log line the module writes.
inline constexpr std::string_view kLogName = "sdkui";

// The text of a reply that is not a success, for log lines ("no handler on the host's side",
// "CODE: message").
std::string describeFailure(const Envelope& reply);

}  // namespace sdkui

#endif  // SDK_UI_BRIDGE_CHANNEL_H
