/*
 * Checks the way from JSON text to sdkui values and back, the matching of a module's value against
 * an expected JSON, and the transcript lines built on both. Inputs mostly start as text read by
 * readJson, and several results are compared as text from writeJson, so the tests depend on the
 * reader and the writer as well as on the conversion.
 */
#include "value_json.h"

#include <gtest/gtest.h>

#include <sstream>

#include "json_reader.h"
#include "json_writer.h"
#include "transcript.h"

namespace preview {
namespace {

// JSON, to a value, through the channel's bytes and back, must come out as it went in.
TEST(ValueJsonTest, RoundTripsThroughTheEncoding) {
  // Chosen for their edges: 2147483647 and 2147483648 lie on either side of the 32-bit limit, the
  // last integer is the smallest that int64_t holds, and 1.0 must come back as a double although
  // it is whole.
  const char* const texts[] = {
      "null",
      "[true, false]",
      "[0, -1, 2147483647, 2147483648, -9223372036854775808]",
      "[0.5, 1.0, -2.0e-300]",
      R"({"heading": "Update ready", "button1": "Restart", "count": 3, "nested": {"list": [1, "x", null]}})",
      R"(["a@b.c", "", "", false, ""])",
  };
  for (const char* text : texts) {
    JsonValue json = readJson(text);
    sdkui::Decoded<sdkui::Value> decoded = sdkui::decodeValue(sdkui::encodeValue(toValue(json)));
    // An ASSERT, since `decoded` is dereferenced next and holds no value after a failure.
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(toJson(*decoded), json) << text;
  }
}

TEST(ValueJsonTest, SendsIntegersAsIntegersAndDoublesAsDoubles) {
  sdkui::Value value = toValue(readJson(R"({"i": 7, "d": 7.0})"));
  // `as` gives a pointer into `value`, so `value` must outlive `map`. The entries keep the order
  // of the text, which is why "i" is at index 0.
  const sdkui::ValueMap& map = *value.as<sdkui::ValueMap>();
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map[0].first, sdkui::Value("i"));
  EXPECT_EQ(map[0].second, sdkui::Value(int64_t{7}));
  EXPECT_EQ(map[1].second, sdkui::Value(7.0));
}

TEST(ValueJsonTest, ShowsTheEncodingsOwnKindsAsJson) {
  // A JSON name must be a text, so the integer key 1 becomes "1", while the key "two" is used as
  // it is. Bytes come out as a list of numbers.
  sdkui::ValueMap map{{int64_t{1}, "one"}, {"two", sdkui::Bytes{1, 2}}};
  sdkui::ValueList list{sdkui::Value(std::vector<int32_t>{-1, 2}),
                        sdkui::Value(std::vector<float>{0.5f}),
                        sdkui::Value(sdkui::BigInteger{"-1f"}), sdkui::Value(map)};
  EXPECT_EQ(writeJson(toJson(sdkui::Value(list))),
            R"([[-1, 2], [0.5], {"bigInteger": "-1f"}, {"1": "one", "two": [1, 2]}])");
}

TEST(ValueJsonTest, MatchesWhatAScenarioExpects) {
  struct Case {
    sdkui::Value actual;
    const char* expected;
    bool matches;
  };
  // Numbers match by value, so the integer 1 meets 1.0, but the text "1" does not meet the number
  // 1. The order of keys does not count. In the case with "a" twice, both sides have two members
  // and still must not match, because "b" is missing from the actual value.
  const Case cases[] = {
      {sdkui::Value("LoadingScreen"), R"("LoadingScreen")", true},
      {sdkui::Value("LoadingScreen"), R"("NoticeScreen")", false},
      {sdkui::Value(int64_t{1}), "1.0", true},
      {sdkui::Value(1.5), "1", false},
      {sdkui::Value(), "null", true},
      {sdkui::Value(), "false", false},
      {sdkui::Value("1"), "1", false},
      {sdkui::Value(sdkui::ValueList{"g2"}), R"(["g2"])", true},
      {sdkui::Value(sdkui::ValueList{"g2"}), R"(["g2", "g3"])", false},
      {sdkui::Value(sdkui::ValueMap{{"a", true}, {"b", false}}), R"({"b": false, "a": true})",
       true},
      {sdkui::Value(sdkui::ValueMap{{"a", true}}), R"({"a": true, "b": false})", false},
      {sdkui::Value(sdkui::ValueMap{{"a", true}, {"a", true}}), R"({"a": true, "b": true})", false},
      {sdkui::Value(std::vector<double>{1, 2}), "[1, 2]", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(matchesJson(c.actual, readJson(c.expected)), c.matches)
        << writeJson(toJson(c.actual)) << " against " << c.expected;
  }
}

TEST(TranscriptTest, WritesCallsAndRepliesOnOneLineEach) {
  EXPECT_EQ(callLine({"requestinitialstate", "LoadingScreen"}),
            R"(-> requestinitialstate "LoadingScreen")");
  EXPECT_EQ(callLine({"submit", sdkui::ValueList{"a@b.c", "", "", false, ""}}),
            R"(-> submit ["a@b.c", "", "", false, ""])");
  EXPECT_EQ(callLine({"dismiss", nullptr}), "-> dismiss null");

  // Success with an empty value still prints "null", which keeps it apart from "none" for an empty
  // envelope further down.
  EXPECT_EQ(replyLine("LoadingScreen.setState", sdkui::encodeSuccess({})),
            "<- LoadingScreen.setState ok null");
  EXPECT_EQ(replyLine("m", sdkui::encodeSuccess(sdkui::Value(2.0))), "<- m ok 2.0");
  EXPECT_EQ(replyLine("m", sdkui::encodeError("bad-state", std::string("status is a number"))),
            "<- m error bad-state status is a number");
  // Without a message the details follow the code directly.
  EXPECT_EQ(replyLine("m", sdkui::encodeError("bad", std::nullopt, sdkui::Value(int64_t{4}))),
            "<- m error bad 4");
  EXPECT_EQ(replyLine("m", {}), "<- m none");
  EXPECT_EQ(oneLine("two\nlines\tand \x1b escape"), "two\\nlines\\tand \\u001b escape");
  std::ostringstream out;
  Transcript transcript(out);
  // Going through Transcript adds the escapes: callLine and replyLine leave control characters in
  // a method name as they are.
  transcript.call({"next\nstep", nullptr});
  transcript.log("first\r\nsecond");
  EXPECT_EQ(out.str(), "-> next\\nstep null\nlog: first\\r\\nsecond\n");
  // A reply that cannot be decoded must still give a line. Only its start is compared, as the rest
  // is the decoder's wording; rfind from position 0 finds the prefix at the very beginning or not
  // at all.
  const uint8_t truncated[] = {0, 7, 5, 'a'};
  EXPECT_EQ(replyLine("m", truncated).rfind("<- m unreadable reply: ", 0), 0u);
}

}  // namespace
}  // namespace preview
