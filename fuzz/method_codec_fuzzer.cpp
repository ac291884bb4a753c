// The method-call codec on untrusted bytes: the bytes read as a value, as a method call and as a
// reply envelope. Whatever one of them accepts must survive writing and reading again unchanged:
// decode(encode(decode(x))) equals decode(x).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

#include "fuzz_support.h"
#include <sdkui/method_codec.h>

namespace {

using sdkui::Value;

// Doubles compare by their bits, so that a NaN read from the wire equals itself.
template <typename T>
bool sameNumbers(const std::vector<T>& a, const std::vector<T>& b) {
  // Equal sizes keep memcmp inside both buffers. The empty case is answered first because data()
  // of an empty vector may be null, which memcmp does not allow even for zero bytes.
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// Declared ahead because sameStorage calls it for the elements of lists and maps, and it calls
// sameStorage in turn.
bool same(const Value& a, const Value& b);

bool sameStorage(const Value::Storage& a, const Value::Storage& b) {
  // Values of different types are never the same: a vector of floats differs from a vector of
  // doubles with equal numbers. This also guarantees that std::get below finds the type it asks
  // for and does not throw.
  if (a.index() != b.index()) return false;
  return std::visit(
      [&b](const auto& left) {
        using T = std::decay_t<decltype(left)>;
        const T& right = std::get<T>(b);
        if constexpr (std::is_same_v<T, double>) {
          // Stricter than == in one case: 0.0 and -0.0 have different bits, so losing the sign of
          // a zero counts as a change.
          return std::memcmp(&left, &right, sizeof(double)) == 0;
        } else if constexpr (std::is_same_v<T, std::vector<double>> ||
                             std::is_same_v<T, std::vector<float>>) {
          return sameNumbers(left, right);
        } else if constexpr (std::is_same_v<T, sdkui::ValueList>) {
          if (left.size() != right.size()) return false;
          for (std::size_t i = 0; i < left.size(); ++i) {
            if (!same(left[i], right[i])) return false;
          }
          return true;
        } else if constexpr (std::is_same_v<T, sdkui::ValueMap>) {
          if (left.size() != right.size()) return false;
          // Entries are compared by position, not looked up by key, so a changed order is a
          // difference and repeated keys are each checked.
          for (std::size_t i = 0; i < left.size(); ++i) {
            if (!same(left[i].first, right[i].first) || !same(left[i].second, right[i].second)) {
              return false;
            }
          }
          return true;
        } else {
          // Only for types whose == holds for a value and itself. A new alternative with
          // floating-point numbers needs a branch above, or a NaN in it would be reported as a
          // change.
          return left == right;
        }
      },
      a);
}

bool same(const Value& a, const Value& b) { return sameStorage(a.storage(), b.storage()); }

// Compares every one of these fields whatever the kind is, so a success envelope must also bring
// its error fields back unchanged.
bool same(const sdkui::Envelope& a, const sdkui::Envelope& b) {
  return a.kind == b.kind && same(a.result, b.result) && a.errorCode == b.errorCode &&
         a.errorMessage == b.errorMessage && same(a.errorDetails, b.errorDetails) &&
         a.stackTrace == b.stackTrace;
}

void valueRoundTrip(std::span<const std::uint8_t> bytes) {
  const sdkui::Decoded<Value> value = sdkui::decodeValue(bytes);
  fuzz::check(value.ok() || !value.error().empty(), "a value refused without a reason");
  if (!value) return;
  // The comparison is between decoded values, not between the input and the rewritten bytes, so an
  // input that encodes the same value in another accepted way still passes.
  const sdkui::Decoded<Value> again = sdkui::decodeValue(sdkui::encodeValue(*value));
  // This check has to come before the next one: fail does not return, so again is dereferenced
  // only when it holds a value.
  fuzz::check(again.ok(), "an accepted value, written again, is refused");
  fuzz::check(same(*again, *value), "an accepted value changes when written and read again");
}

void callRoundTrip(std::span<const std::uint8_t> bytes) {
  const sdkui::Decoded<sdkui::MethodCall> call = sdkui::decodeMethodCall(bytes);
  fuzz::check(call.ok() || !call.error().empty(), "a call refused without a reason");
  if (!call) return;
  const sdkui::Decoded<sdkui::MethodCall> again =
      sdkui::decodeMethodCall(sdkui::encodeMethodCall(call->method, call->argument));
  fuzz::check(again.ok(), "an accepted call, written again, is refused");
  fuzz::check(again->method == call->method && same(again->argument, call->argument),
              "an accepted call changes when written and read again");
}

void envelopeRoundTrip(std::span<const std::uint8_t> bytes) {
  const sdkui::Decoded<sdkui::Envelope> envelope = sdkui::decodeEnvelope(bytes);
  fuzz::check(envelope.ok() || !envelope.error().empty(), "an envelope refused without a reason");
  if (!envelope) return;
  const sdkui::Decoded<sdkui::Envelope> again =
      sdkui::decodeEnvelope(sdkui::encodeEnvelope(*envelope));
  fuzz::check(again.ok(), "an accepted envelope, written again, is refused");
  fuzz::check(same(*again, *envelope), "an accepted envelope changes when written and read again");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::enterPrivateFolder();
  return 0;
}

// The three readers get the same bytes independently, and a refusal by one does not keep the
// others from running. Empty input is passed on as well, so each reader has to handle a span of
// size 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes = fuzz::bytesOf(data, size);
  valueRoundTrip(bytes);
  callRoundTrip(bytes);
  envelopeRoundTrip(bytes);
  return 0;
}
