/*
 * Carries calls both ways between the module and its host as encoded bytes. An incoming call is
 * decoded, run through the installed handler and answered with the returned envelope; an outgoing
 * one is encoded, handed to the attached deliver function and completed when its envelope comes
 * back. Attaching and detaching forget which lines were said once, but leave the incoming handler
 * and the reply count in place.
 */
#include "bridge/channel.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace sdkui {

Channel& Channel::instance() {
  static Channel channel;
  return channel;
}

void Channel::attach(Deliver deliver, LogSink log) {
  deliver_ = std::move(deliver);
  log_ = std::move(log);
  saidOnce_.clear();
  saidPast_ = false;
}

void Channel::detach() {
  deliver_ = nullptr;
  log_ = nullptr;
  saidOnce_.clear();
  saidPast_ = false;
}

void Channel::setIncomingHandler(IncomingHandler handler) { incoming_ = std::move(handler); }

Bytes Channel::receive(std::span<const uint8_t> bytes, const Taken& taken) {
  auto call = decodeMethodCall(bytes);
  if (!call.ok()) {
    log(std::string(kLogName) + ": refused a malformed call: " + call.error());
    return encodeError("malformed", call.error());
  }
  Bytes reply;
  if (incoming_) {
    try {
      reply = encodeSuccess(incoming_(*call));
    } catch (const std::exception& e) {
      reply = encodeError("handler", std::string(e.what()));
    }
  }
  // The call is moved out only now: the handler read it by reference, and the reply is already
  // encoded.
  if (taken) taken(std::move(call).value(), reply);
  return reply;
}

void Channel::send(std::string_view method, const Value& argument, Completion done) {
  // Borrows `done` by reference, so it may run only before `done` is moved into the reply closure
  // below.
  auto fail = [&](std::string message) {
    if (done) done(Envelope::error("channel", std::move(message)));
  };
  if (!deliver_) return fail("the module is not attached to a host");
  Bytes call;
  try {
    call = encodeMethodCall(method, argument);
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  deliver_(std::move(call), [done = std::move(done)](std::span<const uint8_t> envelope) {
    if (!done) return;
    auto reply = decodeEnvelope(envelope);
    if (!reply.ok()) {
      done(Envelope::error("channel", "the host's reply is malformed: " + reply.error()));
      return;
    }
    done(*reply);
  });
}

void Channel::log(std::string_view line) const {
  if (log_) {
    log_(line);
    return;
  }
  // A string_view need not end in a null byte, so the length goes along as the precision.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Channel::logOnce(std::string subject, const std::function<std::string()>& line,
                      std::string_view past) {
  if (saidPast_ || saidOnce_.contains(subject)) return;
  // The 257th distinct subject ends up here: it is not stored, and the flag silences whatever
  // follows.
  if (saidOnce_.size() == kMaxSaidOnce) {
    saidPast_ = true;
    log(past);
    return;
  }
  saidOnce_.insert(std::move(subject));
  log(line());
}

uintptr_t Channel::newReplyNumber() {
  // The unsigned count wraps to 0 after its largest value; the second pass then makes it 1.
  do {
    ++lastReplyNumber_;
  } while (lastReplyNumber_ == 0);
  return lastReplyNumber_;
}

std::string describeFailure(const Envelope& reply) {
  switch (reply.kind) {
    case Envelope::Kind::kSuccess:
      return "success";
    case Envelope::Kind::kNotHandled:
      return "no handler on the host's side";
    case Envelope::Kind::kError:
      break;
  }
  std::string text = reply.errorCode;
  if (reply.errorMessage) text += ": " + *reply.errorMessage;
  return text;
}

}  // namespace sdkui
