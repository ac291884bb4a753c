// Prints the C++ codec's bytes for a fixed set of values, one "NAME HEX" line each, which the
// Java codec's test compares with its own: both sides of the channel must write the same bytes.
#include <sdkui/method_codec.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using sdkui::Value;

// Encodes each value while the table is built, then prints it. The names are the keys by which the
// two sides are matched, so renaming one here means renaming it in the Java test.
int main() {
  // The values sit at the edges of the encodings: 1 << 40 does not fit 32 bits, and a text of 300
  // characters has a length that does not fit one byte. The Unicode text is 11 bytes of UTF-8 but
  // 8 chars in Java, where its last character is a surrogate pair.
  const std::vector<std::pair<std::string, sdkui::Bytes>> vectors = {
      {"null", sdkui::encodeValue(Value())},
      {"true", sdkui::encodeValue(Value(true))},
      {"false", sdkui::encodeValue(Value(false))},
      {"int5", sdkui::encodeValue(Value(int64_t{5}))},
      {"intMinus1", sdkui::encodeValue(Value(int64_t{-1}))},
      {"long", sdkui::encodeValue(Value(int64_t{1} << 40))},
      {"longMin", sdkui::encodeValue(Value(std::numeric_limits<int64_t>::min()))},
      {"double", sdkui::encodeValue(Value(2.5))},
      {"text", sdkui::encodeValue(Value("ok"))},
      {"textUnicode", sdkui::encodeValue(Value("h\xc3\xa9llo \xf0\x9f\x8e\xae"))},
      {"textLong", sdkui::encodeValue(Value(std::string(300, 'x')))},
      {"bytes", sdkui::encodeValue(Value(sdkui::Bytes{1, 2, 255}))},
      {"ints", sdkui::encodeValue(Value(std::vector<int32_t>{1, -2, 3}))},
      {"longs", sdkui::encodeValue(Value(std::vector<int64_t>{1, int64_t{1} << 50}))},
      {"doubles", sdkui::encodeValue(Value(std::vector<double>{0.5, -1.25}))},
      {"floats", sdkui::encodeValue(Value(std::vector<float>{0.5f, 2.0f}))},
      {"list", sdkui::encodeValue(Value(sdkui::ValueList{Value(int64_t{1}), Value("a"), Value(),
                                                         Value(0.25)}))},
      {"map", sdkui::encodeValue(Value(sdkui::ValueMap{{Value("heading"), Value("Update ready")},
                                                       {Value("count"), Value(int64_t{3})},
                                                       {Value("flag"), Value(true)}}))},
      {"call", sdkui::encodeMethodCall("NoticeScreen.setState",
                                       Value(sdkui::ValueMap{{Value("status"), Value(1.5)}}))},
      {"success", sdkui::encodeSuccess(Value())},
      {"error", sdkui::encodeError("bad", std::string("it went wrong"), Value(int64_t{7}))},
  };
  for (const auto& [name, bytes] : vectors) {
    std::printf("%s ", name.c_str());
    // Two digits per byte keep the leading zero, so 5 prints as 05 and the bytes 1, 2, 255 as
    // 0102ff.
    for (uint8_t b : bytes) std::printf("%02x", b);
    std::printf("\n");
  }
  return 0;
}
