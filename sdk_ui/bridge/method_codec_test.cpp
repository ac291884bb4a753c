/*
 * Tests the codec from both sides: values must come back equal, chosen messages must match byte
 * for byte, and damaged or oversized ones must be refused with a fitting error. Most tests write
 * with the encode functions and read with the decode functions, while the malformed messages are
 * spelled out in bytes that the encoder would not produce. The bounds are built from the codec's
 * own constants, so those cases follow when a constant changes.
 */
#include <gtest/gtest.h>
#include <sdkui/method_codec.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace sdkui {
namespace {

// Takes ints so that numbers and characters can stand side by side in a list; each is narrowed to
// one byte.
Bytes bytes(std::initializer_list<int> list) {
  Bytes out;
  for (int b : list) out.push_back(static_cast<uint8_t>(b));
  return out;
}

// Each value is read back twice, alone and as a call's argument. The name "A.b" takes 5 bytes, so
// a double has 7 bytes of padding alone (offset 1 to 8) but 2 in the call (6 to 8); a reader that
// counted padding from the value's own start would fail on the second.
TEST(MethodCodecTest, EveryKindOfValueSurvivesARoundTrip) {
  // Keys of three kinds, an integer, a null and a text, since a map is not limited to text keys.
  ValueMap anyKeys{{Value(7), Value("seven")}, {Value(), Value(true)}, {Value("k"), Value(1.5)}};
  const Value values[] = {
      Value(),
      Value(true),
      Value(false),
      Value(-2147483647 - 1),
      Value(int64_t{1} << 40),
      Value(std::numeric_limits<int64_t>::min()),
      Value(BigInteger{"-1fffffffffffffffff"}),
      Value(-0.25),
      Value(std::numeric_limits<double>::infinity()),
      Value(""),
      Value("Grüße, 世界 \xF0\x9F\x98\x80"),
      Value(Bytes{0, 255, 7}),
      Value(std::vector<int32_t>{1, -2, 2147483647}),
      Value(std::vector<int64_t>{int64_t{1} << 62, -1}),
      Value(std::vector<float>{0.5f, -8.0f}),
      Value(std::vector<double>{1e300, -0.0}),
      Value(ValueList{Value(1), Value("two"), Value(ValueList{})}),
      Value(anyKeys),
      Value(std::string(300, 'x')),    // two-byte size
      Value(std::string(70000, 'y')),  // four-byte size
  };
  for (const Value& value : values) {
    SCOPED_TRACE(std::string(value.kindName()));
    const Bytes encoded = encodeValue(value);
    const auto decoded = decodeValue(encoded);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(*decoded, value);
    // Every value also travels as the argument of a call, where alignment starts elsewhere.
    const auto call = decodeMethodCall(encodeMethodCall("A.b", value));
    ASSERT_TRUE(call.ok()) << call.error();
    EXPECT_EQ(call->method, "A.b");
    EXPECT_EQ(call->argument, value);
  }
}

// A round trip would still pass if writer and reader changed in the same way; fixed bytes show
// that the encoding itself has stayed the same.
TEST(MethodCodecTest, WritesTheExactBytes) {
  // Integers take the narrow form when they fit.
  EXPECT_EQ(encodeValue(Value(int64_t{5})), bytes({3, 5, 0, 0, 0}));
  // Bit 32 lies beyond the 32-bit form, so type 4 is used, and the lowest byte comes first, which
  // puts the 1 in the fifth of the eight bytes.
  EXPECT_EQ(encodeValue(Value(int64_t{1} << 32)), bytes({4, 0, 0, 0, 0, 1, 0, 0, 0}));
  // Padding counts from the start of the message: after "ab" (3 bytes) the double's type byte is
  // at offset 4, so three zero bytes bring it to 8.
  EXPECT_EQ(encodeMethodCall("ab", Value(1.0)),
            bytes({7, 2, 'a', 'b', 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  // After the type and the size the offset is 2, so two zeros bring the entries to 4.
  EXPECT_EQ(encodeValue(Value(std::vector<int32_t>{1})), bytes({9, 1, 0, 0, 1, 0, 0, 0}));
  // 254 is the first length that no longer fits a one-byte size: the type byte, then the marker
  // with two size bytes, then the text.
  EXPECT_EQ(encodeValue(Value(std::string(254, 'a'))).size(), 1u + 3u + 254u);
  EXPECT_EQ(encodeValue(Value(ValueMap{{Value("s"), Value()}})), bytes({13, 1, 7, 1, 's', 0}));
  EXPECT_EQ(encodeSuccess(Value()), bytes({0, 0}));
  // The last 0 is the null of the details that were not given; no byte stands for the absent stack
  // trace.
  EXPECT_EQ(encodeError("bad", std::string("why")),
            bytes({1, 7, 3, 'b', 'a', 'd', 7, 3, 'w', 'h', 'y', 0}));
  EXPECT_TRUE(encodeEnvelope(Envelope::notHandled()).empty());
}

// Covers an error with and without a message and with and without a stack trace, as these optional
// parts are what the reader must tell apart.
TEST(MethodCodecTest, ReadsEnvelopesOfEveryKind) {
  auto success = decodeEnvelope(encodeSuccess(Value("done")));
  ASSERT_TRUE(success.ok()) << success.error();
  EXPECT_EQ(*success, Envelope::success(Value("done")));

  // The absent message travels as null and must come back as absent, not as an empty text.
  auto error = decodeEnvelope(encodeError("E1", std::nullopt, Value(ValueList{Value(3)})));
  ASSERT_TRUE(error.ok()) << error.error();
  EXPECT_EQ(*error, Envelope::error("E1", std::nullopt, Value(ValueList{Value(3)})));

  Envelope traced = Envelope::error("E2", std::string("m"));
  traced.stackTrace = "at f";
  auto withTrace = decodeEnvelope(encodeEnvelope(traced));
  ASSERT_TRUE(withTrace.ok()) << withTrace.error();
  EXPECT_EQ(*withTrace, traced);

  // An empty message is a valid envelope, though it is neither a valid value nor a valid call.
  auto none = decodeEnvelope({});
  ASSERT_TRUE(none.ok());
  EXPECT_EQ(none->kind, Envelope::Kind::kNotHandled);
}

// The repeated key "a" gives its later value, 3. The integer key 2 is not found as "2", and a
// value that is not a map finds nothing, even when its own text equals the key.
TEST(MethodCodecTest, MapLookupTakesTheLastTextKey) {
  Value map(ValueMap{{Value("a"), Value(1)}, {Value(2), Value(2)}, {Value("a"), Value(3)}});
  ASSERT_NE(map.find("a"), nullptr);
  EXPECT_EQ(*map.find("a"), Value(3));
  EXPECT_EQ(map.find("2"), nullptr);
  EXPECT_EQ(Value("a").find("a"), nullptr);
}

// Builds `depth` lists of one entry around a null: nested(2) is 12 1 12 1 0.
Bytes nested(int depth) {
  Bytes out;
  for (int i = 0; i < depth; ++i) out.insert(out.end(), {12, 1});
  out.push_back(0);
  return out;
}

// Each message is checked for a part of its error as well as for being refused, so a case cannot
// pass because some other check stopped it first.
TEST(MethodCodecTest, RefusesMalformedValues) {
  struct Case {
    const char* name;
    Bytes message;
    const char* errorPart;
  };
  // Several cases sit just past a check. The cut-off map has 3 bytes left for one pair, which
  // passes the size check (3 / 2 = 1), so the failure comes only from the integer inside it. The
  // short double has its seven padding bytes and then one byte where eight are needed.
  const Case cases[] = {
      {"empty", {}, "type byte"},
      {"unknown type", bytes({15}), "unknown type byte 15"},
      {"trailing byte", bytes({0, 0}), "trailing"},
      {"truncated int32", bytes({3, 1, 2}), "32-bit integer"},
      {"truncated int64", bytes({4, 1, 2, 3, 4}), "64-bit integer"},
      {"double without padding room", bytes({6, 0, 0}), "padding"},
      {"double with padding but short", bytes({6, 0, 0, 0, 0, 0, 0, 0, 1}), "double"},
      {"non-zero padding", bytes({6, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), "padding"},
      {"text longer than the message", bytes({7, 5, 'a'}), "cannot fit"},
      {"two-byte size cut off", bytes({7, 254, 1}), "two-byte size"},
      {"four-byte size beyond the message", bytes({8, 255, 0xFF, 0xFF, 0xFF, 0xFF}), "cannot fit"},
      {"broken UTF-8", bytes({7, 2, 0xC3, 0x28}), "UTF-8"},
      {"overlong UTF-8", bytes({7, 2, 0xC0, 0xAF}), "UTF-8"},
      {"UTF-16 surrogate in UTF-8", bytes({7, 3, 0xED, 0xA0, 0x80}), "UTF-8"},
      {"large integer not hex", bytes({5, 2, 'z', 'z'}), "hexadecimal"},
      {"int32 list too long", bytes({9, 200, 0, 0, 1, 0, 0, 0}), "cannot fit"},
      {"huge int64 list", bytes({10, 255, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0}), "cannot fit"},
      {"list with more entries than bytes", bytes({12, 3, 0, 0}), "cannot fit"},
      {"map with more pairs than bytes", bytes({13, 2, 0, 0, 0}), "cannot fit"},
      {"map value cut off", bytes({13, 1, 0, 3, 1}), "32-bit integer"},
      {"nesting too deep", nested(kMaxNestingDepth + 1), "nest deeper"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto decoded = decodeValue(c.message);
    ASSERT_FALSE(decoded.ok());
    EXPECT_NE(decoded.error().find(c.errorPart), std::string::npos) << decoded.error();
  }
  // The deepest nesting allowed must still be read, which fixes the bound from both sides.
  EXPECT_TRUE(decodeValue(nested(kMaxNestingDepth)).ok());
}

// A list of `n` nulls, written out directly: a byte per entry.
Bytes listOfNulls(size_t n) {
  // Uses the four-byte size for whatever `n` is, which the reader accepts for small counts too.
  // The shifts write the count lowest byte first.
  Bytes message{12, 255};
  const auto count = static_cast<uint32_t>(n);
  for (int shift = 0; shift < 32; shift += 8)
    message.push_back(static_cast<uint8_t>(count >> shift));
  message.resize(message.size() + n, 0);
  return message;
}

// Sets messages exactly at a bound beside messages one past it. Nulls are used to fill lists
// because one byte is the least a value can take, which reaches the value bound with the fewest
// bytes.
TEST(MethodCodecTest, AMessageIsBoundInBytesAndInValues) {
  // Every list, map, map key and entry counts as one value; a list of n nulls holds n + 1.
  Bytes text{7, 255, 0, 0, 0, 0};
  // Receives its own copy of the head, so one head serves both sizes. It puts the remaining length
  // into the four size bytes after the type and the marker, then fills up with letters to exactly
  // `total` bytes.
  const auto fill = [](Bytes head, size_t total) {
    const auto n = static_cast<uint32_t>(total - head.size());
    std::memcpy(head.data() + 2, &n, 4);
    head.resize(total, 'a');
    return head;
  };
  Bytes deepLists;  // lists of one list, down to the nesting bound, then a list of nulls
  for (int i = 0; i < kMaxNestingDepth - 1; ++i) deepLists.insert(deepLists.end(), {12, 1});
  // Makes the total come out at the bound: were it 100 with a nesting bound of 10, there would be
  // 9 outer lists, this list and 90 nulls, 100 values in all.
  const Bytes innermost = listOfNulls(kMaxMessageValues - kMaxNestingDepth);
  deepLists.insert(deepLists.end(), innermost.begin(), innermost.end());
  Bytes map{13, 255};
  // The map has already used one value itself, so with an even bound its keys and values are one
  // more than the budget left.
  const auto pairs = static_cast<uint32_t>(kMaxMessageValues / 2);
  for (int shift = 0; shift < 32; shift += 8) map.push_back(static_cast<uint8_t>(pairs >> shift));
  map.resize(map.size() + 2 * pairs, 0);
  const struct {
    const char* name;
    Bytes message;
    bool read;
  } cases[] = {
      {"a text of the most bytes", fill(text, kMaxMessageBytes), true},
      {"a text a byte longer", fill(text, kMaxMessageBytes + 1), false},
      {"a list holding the most values", listOfNulls(kMaxMessageValues - 1), true},
      {"a list holding one more", listOfNulls(kMaxMessageValues), false},
      {"a list of far more nulls", listOfNulls(8 * kMaxMessageValues), false},
      {"nested lists holding the most values", deepLists, true},
      {"a map whose pairs pass the bound", map, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto decoded = decodeValue(c.message);
    EXPECT_EQ(decoded.ok(), c.read) << decoded.error();
    if (!c.read) {
      // The size of the message decides which bound must be named, because the byte bound is
      // checked before anything is read.
      EXPECT_NE(decoded.error().find(c.message.size() > kMaxMessageBytes ? "bytes" : "values"),
                std::string::npos)
          << decoded.error();
    }
  }
  // Calls and envelopes are bound alike.
  Bytes call = encodeMethodCall("LoadingScreen.setState");
  // Drops the null that stands for the argument, so that the list appended below takes its place.
  // Pasting it in is possible because a list of nulls has no padding that depends on its offset.
  call.pop_back();
  // With the list itself this is one value more than allowed. The method name and the envelope's
  // first byte are not counted as values.
  const Bytes nulls = listOfNulls(kMaxMessageValues);
  call.insert(call.end(), nulls.begin(), nulls.end());
  EXPECT_FALSE(decodeMethodCall(call).ok());
  Bytes envelope{0};
  envelope.insert(envelope.end(), nulls.begin(), nulls.end());
  EXPECT_FALSE(decodeEnvelope(envelope).ok());
}

// Checks only that these are refused, not what the error says; the remark at the end of a line
// names what is wrong with it.
TEST(MethodCodecTest, RefusesMalformedCallsAndEnvelopes) {
  EXPECT_FALSE(decodeMethodCall({}).ok());
  EXPECT_FALSE(decodeMethodCall(bytes({3, 1, 0, 0, 0, 0})).ok());  // name is not a text
  EXPECT_FALSE(decodeMethodCall(bytes({7, 1, 'a'})).ok());         // argument missing
  EXPECT_FALSE(decodeMethodCall(bytes({7, 1, 'a', 0, 0})).ok());   // bytes after argument
  EXPECT_FALSE(decodeEnvelope(bytes({2, 0})).ok());                // neither 0 nor 1
  EXPECT_FALSE(decodeEnvelope(bytes({0})).ok());                   // success without value
  EXPECT_FALSE(decodeEnvelope(bytes({0, 0, 0})).ok());             // trailing
  EXPECT_FALSE(decodeEnvelope(bytes({1, 0, 0, 0})).ok());          // code is not a text
  EXPECT_FALSE(decodeEnvelope(bytes({1, 7, 1, 'c', 3, 0, 0, 0, 0, 0})).ok());  // message an int
  EXPECT_FALSE(decodeEnvelope(bytes({1, 7, 1, 'c', 0})).ok());                 // details missing
  // The three nulls after the code are read as message, details and stack trace, which leaves one
  // byte too many.
  EXPECT_FALSE(decodeEnvelope(bytes({1, 7, 1, 'c', 0, 0, 0, 0})).ok());  // after the stack trace
}

// Holds for a call because its argument must be complete. It would not hold for an error envelope,
// which is still valid when cut just before its stack trace. The state mixes texts, a double and a
// list of numbers, so cuts also fall inside sizes and padding.
TEST(MethodCodecTest, EveryTruncationOfAValidMessageIsRefused) {
  ValueMap state{{Value("status"), Value("loading")},
                 {Value("n"), Value(2.5)},
                 {Value("l"), Value(std::vector<int64_t>{1, 2})}};
  const Bytes whole = encodeMethodCall("LoadingScreen.setState", Value(state));
  ASSERT_TRUE(decodeMethodCall(whole).ok());
  for (size_t n = 0; n < whole.size(); ++n) {
    EXPECT_FALSE(decodeMethodCall(std::span(whole).first(n)).ok()) << "prefix of " << n;
  }
}

// Damages a valid call in 5000 ways. Being refused or being read are both fine, but a refusal must
// carry a message, and what was read must survive being written and read again.
TEST(MethodCodecTest, MutatedMessagesAreReadOrRefusedAndWhatIsReadRoundTrips) {
  ValueMap state{{Value("status"), Value("Grüße")},
                 {Value("d"), Value(std::vector<double>{1.5, 2.5})},
                 {Value("f"), Value(std::vector<float>{1})},
                 {Value(1), Value(ValueList{Value(true), Value(BigInteger{"ff"}), Value(0.5)})}};
  const Bytes original = encodeMethodCall("LoadingScreen.setState", Value(state));
  // A fixed seed gives the same messages on each run, so a failure can be repeated.
  uint32_t seed = 12345;
  // A linear congruential generator; the unsigned product wraps at 32 bits, as intended for it.
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  int read = 0;
  for (int round = 0; round < 5000; ++round) {
    Bytes message = original;
    for (int flips = 1 + next() % 3; flips > 0; --flips) {
      // The new byte comes from the top bits, as the low bits of such a generator repeat after
      // short periods.
      message[next() % message.size()] = static_cast<uint8_t>(next() >> 24);
    }
    // About one message in four is also cut, always to less than its full length and possibly to
    // nothing.
    if (next() % 4 == 0) message.resize(next() % message.size());
    const auto call = decodeMethodCall(message);
    if (!call.ok()) {
      EXPECT_FALSE(call.error().empty());
      continue;
    }
    ++read;
    // Compared with what was read and not with the damaged bytes: a small integer in the 64-bit
    // form, or a size in a longer form than needed, is read but written back shorter.
    const auto again = decodeMethodCall(encodeMethodCall(call->method, call->argument));
    ASSERT_TRUE(again.ok()) << again.error();
    EXPECT_EQ(again->method, call->method);
    // NaN is the one value unequal to itself; compare the bytes instead.
    EXPECT_EQ(encodeValue(again->argument), encodeValue(call->argument));
  }
  // If each damaged message were refused, the loop would never reach the round trip and would
  // prove nothing about it.
  EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace sdkui
