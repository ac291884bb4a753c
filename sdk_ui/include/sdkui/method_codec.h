// The standard method-call encoding spoken on "sdkui/interop": values, method calls and reply
// envelopes. Plain C++ so that native hosts written in C++ (the test host, the preview) can link it
// as they would link their platform's channel library.
#ifndef SDKUI_METHOD_CODEC_H
#define SDKUI_METHOD_CODEC_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace sdkui {

class Value;

// An integer too large for 64 bits, kept as the hexadecimal text the writer sent ("-1f...").
struct BigInteger {
  std::string hex;
  bool operator==(const BigInteger&) const = default;
};

using Bytes = std::vector<uint8_t>;
using ValueList = std::vector<Value>;
// Pairs in the order they were written; keys may be any value and are not deduplicated.
using ValueMap = std::vector<std::pair<Value, Value>>;

// One value of the encoding. Integers of both widths are one kind (int64_t); the writer picks the
// narrower form when it fits.
class Value {
 public:
  using Storage = std::variant<std::monostate, bool, int64_t, BigInteger, double, std::string,
                               Bytes, std::vector<int32_t>, std::vector<int64_t>,
                               std::vector<float>, std::vector<double>, ValueList, ValueMap>;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : storage_(b) {}
  Value(int32_t i) : storage_(int64_t{i}) {}
  Value(int64_t i) : storage_(i) {}
  Value(BigInteger b) : storage_(std::move(b)) {}
  Value(double d) : storage_(d) {}
  Value(std::string s) : storage_(std::move(s)) {}
  Value(std::string_view s) : storage_(std::string(s)) {}
  Value(const char* s) : storage_(std::string(s)) {}
  Value(Bytes b) : storage_(std::move(b)) {}
  Value(std::vector<int32_t> l) : storage_(std::move(l)) {}
  Value(std::vector<int64_t> l) : storage_(std::move(l)) {}
  Value(std::vector<float> l) : storage_(std::move(l)) {}
  Value(std::vector<double> l) : storage_(std::move(l)) {}
  Value(ValueList l) : storage_(std::move(l)) {}
  Value(ValueMap m) : storage_(std::move(m)) {}

  const Storage& storage() const { return storage_; }

  bool isNull() const { return std::holds_alternative<std::monostate>(storage_); }
  template <typename T>
  bool is() const {
    return std::holds_alternative<T>(storage_);
  }
  // The held T, or null when the value is of another kind.
  template <typename T>
  const T* as() const {
    return std::get_if<T>(&storage_);
  }

  // For a map: the value of the last pair whose key is the text `key`, or null when there is none.
  const Value* find(std::string_view key) const;

  // A short name of the kind held, for error texts ("a text", "an integer", "a map").
  std::string_view kindName() const;

  bool operator==(const Value&) const = default;

 private:
  Storage storage_;
};

struct MethodCall {
  std::string method;
  Value argument;
  bool operator==(const MethodCall&) const = default;
};

// A reply: success with a result, an error, or no envelope at all (no handler on the other side).
struct Envelope {
  enum class Kind { kSuccess, kError, kNotHandled };
  Kind kind = Kind::kNotHandled;
  Value result;  // kSuccess
  std::string errorCode;
  std::optional<std::string> errorMessage;
  Value errorDetails;
  std::optional<std::string> stackTrace;

  static Envelope success(Value result);
  static Envelope error(std::string code, std::optional<std::string> message = std::nullopt,
                        Value details = {});
  static Envelope notHandled() { return {}; }

  bool operator==(const Envelope&) const = default;
};

// The outcome of reading bytes: the decoded thing, or the reason the bytes were refused.
template <typename T>
class Decoded {
 public:
  Decoded(T value) : value_(std::move(value)) {}
  static Decoded failure(std::string error) { return Decoded(std::move(error), 0); }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& value() const& { return *value_; }
  T&& value() && { return std::move(*value_); }
  const T* operator->() const { return &*value_; }
  const T& operator*() const { return *value_; }
  // Why the bytes were refused, with the offset of the offending byte; empty when ok().
  const std::string& error() const { return error_; }

 private:
  Decoded(std::string error, int) : error_(std::move(error)) {}
  std::optional<T> value_;
  std::string error_;
};

// Nesting of lists and maps deeper than this is refused, so that reading cannot exhaust the stack.
inline constexpr int kMaxNestingDepth = 64;
// A message longer than this is refused unread, and one holding more values than this (every
// list, map, map key and entry counts as one) is refused as soon as it says so: a value takes
// about 40 bytes once read, so a message of nulls would otherwise take 40 times its size.
inline constexpr size_t kMaxMessageBytes = size_t{16} * 1024 * 1024;
inline constexpr size_t kMaxMessageValues = size_t{1} << 20;

// Writing. Each function returns the bytes of one whole message; padding is counted from its start.
Bytes encodeValue(const Value& value);
Bytes encodeMethodCall(std::string_view method, const Value& argument = {});
Bytes encodeSuccess(const Value& result);
Bytes encodeError(std::string_view code, const std::optional<std::string>& message = std::nullopt,
                  const Value& details = {});
// The envelope as it travels; kNotHandled gives no bytes.
Bytes encodeEnvelope(const Envelope& envelope);

// Reading untrusted bytes. Every size is checked against the bytes left, and trailing bytes,
// unknown type bytes, non-zero padding and malformed UTF-8 are refused.
Decoded<Value> decodeValue(std::span<const uint8_t> message);
Decoded<MethodCall> decodeMethodCall(std::span<const uint8_t> message);
// An empty message is the envelope kNotHandled.
Decoded<Envelope> decodeEnvelope(std::span<const uint8_t> message);

}  // namespace sdkui

#endif  // SDKUI_METHOD_CODEC_H
