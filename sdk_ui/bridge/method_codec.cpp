/*
 * Turns values, method calls and reply envelopes into a compact little-endian byte message and
 * reads such messages back. Writing appends to the one buffer of a Writer; reading moves the one
 * offset of a Reader forward through the message. Both count padding from the start of the whole
 * message, so an encoded value cannot simply be pasted in at another offset. A read that fails
 * throws a Refusal naming the byte, and readWhole turns it into a failed Decoded. Bounds on bytes,
 * values and nesting are checked before memory or stack is spent on what a message claims to hold.
 */
#include <sdkui/method_codec.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "utf8_text.h"

namespace sdkui {
namespace {

// Writer::raw and Reader::raw copy a number's memory as it lies, so a big-endian machine would
// write and read it reversed.
static_assert(std::endian::native == std::endian::little,
              "the encoding is little-endian and is copied byte for byte");

// The byte that opens an encoded value. These numbers do not follow the order of Value's
// alternatives (the 32-bit float list is 14, after the map), so a variant index cannot stand in
// for one.
enum Type : uint8_t {
  kNull = 0,
  kTrue = 1,
  kFalse = 2,
  kInt32 = 3,
  kInt64 = 4,
  kBigInteger = 5,
  kDouble = 6,
  kText = 7,
  kByteList = 8,
  kInt32List = 9,
  kInt64List = 10,
  kDoubleList = 11,
  kList = 12,
  kMap = 13,
  kFloat32List = 14,
};

// Joins several lambdas into one visitor, so that std::visit picks the one matching the held
// alternative. An alternative that no lambda accepts stops the build.
template <typename... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Spelled out for compilers without C++20's deduction for aggregates (clang 14).
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

// ---- Writing ----------------------------------------------------------------------------------

class Writer {
 public:
  // Moves the buffer out, so it is the last call on a Writer.
  Bytes take() { return std::move(bytes_); }

  void byte(uint8_t b) { bytes_.push_back(b); }

  template <typename T>
  void raw(T number) {
    // Going through a byte buffer lets the number land at an offset of any alignment.
    uint8_t buffer[sizeof(T)];
    std::memcpy(buffer, &number, sizeof(T));
    bytes_.insert(bytes_.end(), buffer, buffer + sizeof(T));
  }

  // Writes a count in the shortest of three forms: 253 is one byte, 300 is 254 and then 0x2C 0x01,
  // and 70000 is 255 and then 0x70 0x11 0x01 0x00. The values 254 and 255 are markers, which is
  // why a single byte stops at 253. A larger count than four bytes can hold throws, and the encode
  // functions pass that on to their caller.
  void size(size_t count) {
    if (count < 254) {
      byte(static_cast<uint8_t>(count));
    } else if (count <= 0xFFFF) {
      byte(254);
      raw(static_cast<uint16_t>(count));
    } else if (count <= 0xFFFFFFFF) {
      byte(255);
      raw(static_cast<uint32_t>(count));
    } else {
      throw std::length_error("a list or text of more than 4294967295 entries cannot be encoded");
    }
  }

  // Pads with zeros up to the next multiple of `alignment`, and adds nothing when already there.
  // The buffer must hold the message from its first byte, since its size serves as the offset.
  void align(size_t alignment) {
    while (bytes_.size() % alignment != 0) byte(0);
  }

  // The size counts bytes, not characters. The bytes are not checked here, but Reader::text
  // refuses invalid UTF-8, so the caller must pass valid text.
  void text(std::string_view s) {
    byte(kText);
    size(s.size());
    bytes_.insert(bytes_.end(), s.begin(), s.end());
  }

  template <typename T>
  void numberList(Type type, const std::vector<T>& list) {
    byte(type);
    size(list.size());
    // The padding comes after the size and is written for an empty list too; Reader::numberList
    // skips it in the same place. An empty list of doubles at offset 0 therefore takes 8 bytes:
    // type, size and six zeros.
    align(sizeof(T));
    for (T number : list) raw(number);
  }

  void value(const Value& value) {
    std::visit(Overloaded{
                   [&](std::monostate) { byte(kNull); },
                   [&](bool b) { byte(b ? kTrue : kFalse); },
                   [&](int64_t i) {
                     // An integer takes 5 bytes when it fits 32 bits and 9 otherwise. Both forms
                     // are read back as the same kind, so the width is not kept.
                     if (i >= INT32_MIN && i <= INT32_MAX) {
                       byte(kInt32);
                       raw(static_cast<int32_t>(i));
                     } else {
                       byte(kInt64);
                       raw(i);
                     }
                   },
                   [&](const BigInteger& b) {
                     byte(kBigInteger);
                     size(b.hex.size());
                     bytes_.insert(bytes_.end(), b.hex.begin(), b.hex.end());
                   },
                   [&](double d) {
                     byte(kDouble);
                     // The type byte comes first and the padding after it: a double at offset 4
                     // has its type byte there, zeros at 5 to 7 and its number at 8.
                     align(8);
                     raw(d);
                   },
                   [&](const std::string& s) { text(s); },
                   [&](const Bytes& b) {
                     byte(kByteList);
                     size(b.size());
                     bytes_.insert(bytes_.end(), b.begin(), b.end());
                   },
                   [&](const std::vector<int32_t>& l) { numberList(kInt32List, l); },
                   [&](const std::vector<int64_t>& l) { numberList(kInt64List, l); },
                   [&](const std::vector<float>& l) { numberList(kFloat32List, l); },
                   [&](const std::vector<double>& l) { numberList(kDoubleList, l); },
                   [&](const ValueList& l) {
                     byte(kList);
                     size(l.size());
                     for (const Value& v : l) this->value(v);
                   },
                   [&](const ValueMap& m) {
                     byte(kMap);
                     size(m.size());
                     // Pairs keep their order and duplicates are written as they are; a key may be
                     // a value of any kind.
                     for (const auto& [key, v] : m) {
                       this->value(key);
                       this->value(v);
                     }
                   },
               },
               value.storage());
  }

 private:
  Bytes bytes_;
};

// ---- Reading ----------------------------------------------------------------------------------

// Thrown inside the reader only; the public functions turn it into a refused Decoded.
struct Refusal {
  std::string message;
};

// Fills up to three numbers into a message. The parameters are size_t so that smaller types, such
// as a type byte, are widened to what %zu expects; text that outgrows the buffer is cut.
std::string formatted(const char* format, size_t a, size_t b = 0, size_t c = 0) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, format, a, b, c);
  return buffer;
}

// Steps over the text one character at a time, with ASCII bytes passed directly. A length of 0
// marks a sequence that is broken, and also keeps the loop from standing still.
bool validUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    if (static_cast<uint8_t>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    const size_t length = utf8SequenceLength(s.substr(i));
    if (length == 0) return false;
    i += length;
  }
  return true;
}

// Accepts an optional minus sign and at least one hex digit in either case: "-1f" passes, while
// "", "-" and "0x1f" do not.
bool validHexInteger(std::string_view s) {
  if (!s.empty() && s.front() == '-') s.remove_prefix(1);
  if (s.empty()) return false;
  for (char c : s) {
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!hex) return false;
  }
  return true;
}

// Reads a message front to back. The offset never passes the end, because need() or a size check
// comes before each step forward, so left() cannot wrap below zero. The message is only viewed,
// and must outlive the Reader.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> message) : message_(message) {}

  size_t offset() const { return offset_; }
  size_t left() const { return message_.size() - offset_; }
  bool atEnd() const { return offset_ == message_.size(); }

  // Always throws, naming the current offset. Callers first set offset_ back to where the faulty
  // item began, so that the message points there.
  void refuse(const std::string& what) const {
    throw Refusal{formatted("at byte %zu: ", offset_) + what};
  }

  void need(size_t count, const char* what) const {
    if (left() < count) {
      throw Refusal{formatted("at byte %zu: %zu bytes left, but ", offset_, left()) + what +
                    formatted(" needs %zu", count)};
    }
  }

  uint8_t byte(const char* what) {
    need(1, what);
    return message_[offset_++];
  }

  template <typename T>
  T raw(const char* what) {
    need(sizeof(T), what);
    T number;
    std::memcpy(&number, message_.data() + offset_, sizeof(T));
    offset_ += sizeof(T);
    return number;
  }

  // Undoes Writer::size. A count written in a longer form than it needs is accepted as well.
  size_t size() {
    const uint8_t first = byte("a size");
    if (first < 254) return first;
    if (first == 254) return raw<uint16_t>("a two-byte size");
    return raw<uint32_t>("a four-byte size");
  }

  void align(size_t alignment) {
    while (offset_ % alignment != 0) {
      if (byte("padding") != 0) {
        // byte() has already moved past the bad padding byte; stepping back makes the message name
        // that byte.
        --offset_;
        refuse("padding byte is not zero");
      }
    }
  }

  std::string chars(size_t n, const char* what) {
    need(n, what);
    std::string s(reinterpret_cast<const char*>(message_.data() + offset_), n);
    offset_ += n;
    return s;
  }

  std::string text(const char* what) {
    // The type byte has been read by now, so a text that is not valid UTF-8 is reported at its
    // size.
    const size_t start = offset_;
    const size_t n = sizedCount(1, what);
    std::string s = chars(n, what);
    if (!validUtf8(s)) {
      offset_ = start;
      refuse(std::string(what) + " is not valid UTF-8");
    }
    return s;
  }

  // A size that must fit, as `n` entries of `entryBytes` bytes each, in what is left.
  size_t sizedCount(size_t entryBytes, const char* what) {
    const size_t start = offset_;
    const size_t n = size();
    // Dividing what is left, rather than multiplying the count, cannot overflow. With 3 bytes left
    // and pairs of at least 2 bytes, 3 / 2 = 1, so a map of 2 pairs is refused.
    if (n > left() / entryBytes) {
      // Taken before the offset goes back, since left() would then count the size bytes again.
      const size_t leftAfterSize = left();
      offset_ = start;
      refuse(std::string(what) +
             formatted(" of %zu entries cannot fit in the %zu bytes left", n, leftAfterSize));
    }
    return n;
  }

  // sizedCount() does not serve here because padding lies between the size and the entries: the
  // room must be measured after align(). With a size of 200 and 4 bytes left after the padding,
  // 200 > 4 / 4 and the list is refused before its vector is made.
  template <typename T>
  std::vector<T> numberList(const char* what) {
    const size_t start = offset_;
    const size_t n = size();
    align(sizeof(T));
    if (n > left() / sizeof(T)) {
      const size_t leftAfterSize = left();
      offset_ = start;
      refuse(std::string(what) +
             formatted(" of %zu entries cannot fit in the %zu bytes left", n, leftAfterSize));
    }
    std::vector<T> list(n);
    // An empty vector may have a null data(), which memcpy must not be given even for no bytes.
    if (n != 0) std::memcpy(list.data(), message_.data() + offset_, n * sizeof(T));
    offset_ += n * sizeof(T);
    return list;
  }

  // Reads one value, calling itself for the entries of lists and maps. `depth` is the number of
  // lists and maps around it, 0 for an outermost value. Each call takes one from valuesLeft_,
  // which all values read by this Reader share.
  Value value(int depth) {
    const size_t start = offset_;
    if (valuesLeft_ == 0)
      refuse(formatted("the message holds more than %zu values", kMaxMessageValues));
    --valuesLeft_;
    const uint8_t type = byte("a type byte");
    switch (type) {
      case kNull:
        return {};
      case kTrue:
        return true;
      case kFalse:
        return false;
      case kInt32:
        return raw<int32_t>("a 32-bit integer");
      case kInt64:
        return raw<int64_t>("a 64-bit integer");
      case kBigInteger: {
        const size_t n = sizedCount(1, "a large integer");
        std::string hex = chars(n, "a large integer");
        if (!validHexInteger(hex)) {
          offset_ = start;
          refuse("a large integer is not hexadecimal text");
        }
        return BigInteger{std::move(hex)};
      }
      case kDouble:
        align(8);
        return raw<double>("a double");
      case kText:
        return text("a text");
      case kByteList: {
        const size_t n = sizedCount(1, "a byte list");
        Bytes bytes(message_.begin() + static_cast<std::ptrdiff_t>(offset_),
                    message_.begin() + static_cast<std::ptrdiff_t>(offset_ + n));
        offset_ += n;
        return bytes;
      }
      case kInt32List:
        return numberList<int32_t>("a 32-bit integer list");
      case kInt64List:
        return numberList<int64_t>("a 64-bit integer list");
      case kFloat32List:
        return numberList<float>("a 32-bit float list");
      case kDoubleList:
        return numberList<double>("a double list");
      case kList: {
        // The order matters: nesting first, then whether the entries fit in the bytes left, then
        // whether they fit in the value budget, and only then the reserve. A Value is larger than
        // the single byte an entry may take, so a reserve on the byte check alone could ask for
        // far more memory than the message's size.
        nest(depth, start);
        const size_t n = sizedCount(1, "a list");
        entries(n, start);
        ValueList list;
        list.reserve(n);
        for (size_t i = 0; i < n; ++i) list.push_back(value(depth + 1));
        return list;
      }
      case kMap: {
        nest(depth, start);
        // A pair takes at least two bytes, one for the key's type and one for the value's. This
        // also keeps 2 * n below from overflowing.
        const size_t n = sizedCount(2, "a map");
        entries(2 * n, start);
        ValueMap map;
        map.reserve(n);
        for (size_t i = 0; i < n; ++i) {
          // Two statements fix the order, key before value; as arguments of one call they could be
          // read in either order.
          Value key = value(depth + 1);
          Value v = value(depth + 1);
          map.emplace_back(std::move(key), std::move(v));
        }
        return map;
      }
      default:
        offset_ = start;
        refuse(formatted("unknown type byte %zu", type));
    }
    return {};  // not reached: refuse() throws
  }

  // Refuses a message that goes on after what was expected, so it must follow the last read.
  void end(const char* what) const {
    if (!atEnd()) {
      throw Refusal{formatted("at byte %zu: %zu trailing bytes after ", offset_, left()) + what};
    }
  }

 private:
  // A list or map that says it holds `count` values more: refused before any room is taken for
  // them when they would pass the bound.
  void entries(size_t count, size_t start) {
    if (count > valuesLeft_) {
      offset_ = start;
      refuse(
          formatted("%zu values more in a list or map would pass the %zu values a message may hold",
                    count, kMaxMessageValues));
    }
  }

  // Bounds the recursion of value(). The outermost list has depth 0, so exactly kMaxNestingDepth
  // levels pass, and the innermost may still hold plain values.
  void nest(int depth, size_t start) {
    if (depth >= kMaxNestingDepth) {
      offset_ = start;
      refuse(formatted("lists and maps nest deeper than %zu levels", kMaxNestingDepth));
    }
  }

  std::span<const uint8_t> message_;
  size_t offset_ = 0;
  size_t valuesLeft_ = kMaxMessageValues;
};

// Runs `read` on a fresh Reader and turns a Refusal, or running out of memory, into a failed
// Decoded. The size bound comes first, before a byte is read.
template <typename T, typename F>
Decoded<T> readWhole(std::span<const uint8_t> message, F read) {
  if (message.size() > kMaxMessageBytes) {
    return Decoded<T>::failure(
        formatted("the message is %zu bytes, more than the %zu bytes a "
                  "message may hold",
                  message.size(), kMaxMessageBytes));
  }
  try {
    Reader reader(message);
    return read(reader);
  } catch (const Refusal& refusal) {
    return Decoded<T>::failure(refusal.message);
  } catch (const std::bad_alloc&) {
    return Decoded<T>::failure("out of memory while reading the message");
  }
}

// Takes a text or null, with null giving no text. The start is kept because the value has been
// read past by the time its kind is known to be wrong.
std::optional<std::string> optionalText(Reader& reader, const char* what) {
  const size_t start = reader.offset();
  Value v = reader.value(0);
  if (v.isNull()) return std::nullopt;
  if (auto* s = v.as<std::string>()) return *s;
  throw Refusal{formatted("at byte %zu: ", start) + what + " is " + std::string(v.kindName()) +
                ", not a text or null"};
}

}  // namespace

// ---- Value ------------------------------------------------------------------------------------

const Value* Value::find(std::string_view key) const {
  // Gives null when this value is not a map or has no such text key. The pointer leads into this
  // value's own map, so it lasts only as long as that map is unchanged.
  const auto* map = as<ValueMap>();
  if (map == nullptr) return nullptr;
  // Going from the back makes the last of several equal keys win: with "a" as 1 and later "a" as
  // 3, the result is 3.
  for (auto it = map->rbegin(); it != map->rend(); ++it) {
    const auto* text = it->first.as<std::string>();
    if (text != nullptr && *text == key) return &it->second;
  }
  return nullptr;
}

std::string_view Value::kindName() const {
  // Indexed by the alternative the variant holds, so the order must be that of Storage. The
  // assertion below checks only the count: swapping two names would still build.
  static constexpr std::string_view kNames[] = {
      "null",
      "a truth value",
      "an integer",
      "a large integer",
      "a double",
      "a text",
      "a byte list",
      "a 32-bit integer list",
      "a 64-bit integer list",
      "a 32-bit float list",
      "a double list",
      "a list",
      "a map",
  };
  static_assert(std::size(kNames) == std::variant_size_v<Storage>);
  return kNames[storage_.index()];
}

Envelope Envelope::success(Value result) {
  Envelope e;
  e.kind = Kind::kSuccess;
  e.result = std::move(result);
  return e;
}

// Sets no stack trace; a caller that has one assigns it to the result.
Envelope Envelope::error(std::string code, std::optional<std::string> message, Value details) {
  Envelope e;
  e.kind = Kind::kError;
  e.errorCode = std::move(code);
  e.errorMessage = std::move(message);
  e.errorDetails = std::move(details);
  return e;
}

// ---- Public writing ---------------------------------------------------------------------------

Bytes encodeValue(const Value& value) {
  Writer w;
  w.value(value);
  return w.take();
}

Bytes encodeMethodCall(std::string_view method, const Value& argument) {
  Writer w;
  w.text(method);
  w.value(argument);
  return w.take();
}

Bytes encodeSuccess(const Value& result) {
  Writer w;
  w.byte(0);
  w.value(result);
  return w.take();
}

// Goes through an Envelope so that the layout of an error is written in one place.
Bytes encodeError(std::string_view code, const std::optional<std::string>& message,
                  const Value& details) {
  Envelope e = Envelope::error(std::string(code), message, details);
  return encodeEnvelope(e);
}

Bytes encodeEnvelope(const Envelope& envelope) {
  Writer w;
  switch (envelope.kind) {
    case Envelope::Kind::kNotHandled:
      // Writes nothing: an empty message is how "not handled" travels.
      break;
    case Envelope::Kind::kSuccess:
      w.byte(0);
      w.value(envelope.result);
      break;
    case Envelope::Kind::kError:
      w.byte(1);
      w.text(envelope.errorCode);
      // A missing message is written as null to keep its place before the details. The stack trace
      // comes last and is left out when there is none, so the reader tells by the bytes left
      // whether one follows.
      w.value(envelope.errorMessage ? Value(*envelope.errorMessage) : Value());
      w.value(envelope.errorDetails);
      if (envelope.stackTrace) w.text(*envelope.stackTrace);
      break;
  }
  return w.take();
}

// ---- Public reading ---------------------------------------------------------------------------

Decoded<Value> decodeValue(std::span<const uint8_t> message) {
  return readWhole<Value>(message, [](Reader& r) -> Decoded<Value> {
    Value v = r.value(0);
    r.end("the value");
    return v;
  });
}

Decoded<MethodCall> decodeMethodCall(std::span<const uint8_t> message) {
  return readWhole<MethodCall>(message, [](Reader& r) -> Decoded<MethodCall> {
    if (r.atEnd()) r.refuse("an empty message is not a method call");
    // The type byte is read here rather than through value(), so the method name takes nothing
    // from the value budget and a wrong type gets its own message.
    const uint8_t type = r.byte("a method name");
    if (type != kText) {
      throw Refusal{
          formatted("at byte 0: the method name has type byte %zu, not a text (7)", type)};
    }
    MethodCall call;
    call.method = r.text("the method name");
    call.argument = r.value(0);
    r.end("the argument");
    return call;
  });
}

Decoded<Envelope> decodeEnvelope(std::span<const uint8_t> message) {
  return readWhole<Envelope>(message, [](Reader& r) -> Decoded<Envelope> {
    if (r.atEnd()) return Envelope::notHandled();
    const uint8_t kind = r.byte("an envelope");
    if (kind == 0) {
      Envelope e = Envelope::success(r.value(0));
      r.end("the result");
      return e;
    }
    if (kind != 1) {
      throw Refusal{
          formatted("at byte 0: envelope byte %zu is neither success (0) nor error (1)", kind)};
    }
    // Kept for the message below, as value() moves the offset past the code. The code, message and
    // details are each read as values and so share one budget.
    const size_t codeStart = r.offset();
    Value code = r.value(0);
    if (!code.is<std::string>()) {
      throw Refusal{formatted("at byte %zu: the error code is ", codeStart) +
                    std::string(code.kindName()) + ", not a text"};
    }
    Envelope e = Envelope::error(*code.as<std::string>());
    e.errorMessage = optionalText(r, "the error message");
    e.errorDetails = r.value(0);
    // Bytes left after the details are the stack trace, which may also be null; whatever follows
    // it is refused.
    if (!r.atEnd()) e.stackTrace = optionalText(r, "the stack trace");
    r.end("the error");
    return e;
  });
}

}  // namespace sdkui
