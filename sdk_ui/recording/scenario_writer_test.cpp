// The text of each step, and of the values in it, as the preview reads it back.
#include "recording/scenario_writer.h"

#include <gtest/gtest.h>
#include <sdkui/sdkui.h>

#include <cmath>
#include <limits>
#include <vector>

#include "scenario.h"
#include "value_json.h"
#include "widgets/display_metrics.h"

namespace sdkui {
namespace {

// Compares the writer's text for values, steps and file heads with exact strings, then has the
// preview's parser read whole files made from it. The value tests collect in a string what
// appendJsonValue appends, with or without a rewrite of the texts. The two round trips join
// scenarioHead, the steps and scenarioTail in that order, pass the result to
// preview::parseScenario and look into the steps it returns. The tests share no state; each builds
// its own values and displays.
std::string json(const Value& value, const TextRewrite& rewrite = {}) {
  std::string out;
  appendJsonValue(out, value, rewrite);
  return out;
}

TEST(ScenarioWriterTest, WritesEveryValueAsThePreviewSendsItBack) {
  const std::pair<Value, const char*> cases[] = {
      {Value(), "null"},
      {Value(true), "true"},
      {Value(int64_t{-42}), "-42"},
      {Value(1.0), "1.0"},
      {Value(0.1), "0.1"},
      {Value(1e300), "1e+300"},
      {Value(std::numeric_limits<double>::quiet_NaN()), "null"},
      {Value(std::numeric_limits<double>::infinity()), "null"},
      {Value("a\"b\\c\n\b\x01"), R"("a\"b\\c\n\b\u0001")"},
      {Value("caf\xC3\xA9 \xF0\x9F\x98\x80"), "\"caf\xC3\xA9 \xF0\x9F\x98\x80\""},
      {Value(std::string("bad \xFF byte")), "\"bad \xEF\xBF\xBD byte\""},
      {Value(BigInteger{"1f0000000000000000"}), R"({"bigInteger": "1f0000000000000000"})"},
      {Value(std::vector<int32_t>{1, -2}), "[1, -2]"},
      {Value(std::vector<double>{0.5, 2}), "[0.5, 2.0]"},
      {Value(Bytes{0, 255}), "[0, 255]"},
      {Value(ValueList{Value(1), Value("x"), Value(ValueList{})}), R"([1, "x", []])"},
      {Value(ValueMap{{Value("k"), Value(1)}, {Value(2), Value(false)}}),
       R"({"k": 1, "2": false})"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(json(value), text) << text;
  // Texts go through the rewrite, keys do not.
  const TextRewrite upper = [](std::string_view t) -> std::optional<std::string> {
    // The nullopt leaves every other text as it is, here "ok".
    if (t != "secret") return std::nullopt;
    return "xxxxxx";
  };
  // "secret" is both a key and an item of a list inside the map, so this shows that the rewrite
  // reaches nested texts and still passes over keys.
  EXPECT_EQ(json(Value(ValueMap{{Value("secret"), Value(ValueList{Value("secret"), Value("ok")})}}),
                 upper),
            R"({"secret": ["xxxxxx", "ok"]})");
}

// The codec keeps a key that comes twice; a JSON object holds it once, with the value a screen's
// copy reads (Value::find): the last pair of the text, or of a text key over a key of another kind
// written as the same text.
TEST(ScenarioWriterTest, AKeyThatComesTwiceIsWrittenOnceWithTheValueAScreenReads) {
  struct Case {
    ValueMap map;
    const char* written;
    // Empty for the maps that have only integer keys or keys that are not UTF-8; for those no
    // value is looked up after reading.
    std::vector<const char*> read;  // the keys a screen looks up
  };
  // The pair that is kept also keeps its own place: of heading A, button1, heading B the first is
  // dropped, so "heading" comes after "button1". A later null counts as a value and replaces "B".
  // The text key "1" wins over the integer 1 in either order; among integer keys alone the last
  // pair wins.
  const Case cases[] = {
      {{{Value("heading"), Value("A")},
        {Value("button1"), Value("OK")},
        {Value("heading"), Value("B")}},
       R"({"button1": "OK", "heading": "B"})",
       {"heading", "button1"}},
      {{{Value("heading"), Value("B")}, {Value("heading"), Value()}},
       R"({"heading": null})",
       {"heading"}},
      {{{Value(1), Value("a")}, {Value("1"), Value("b")}}, R"({"1": "b"})", {"1"}},
      {{{Value("1"), Value("b")}, {Value(1), Value("a")}}, R"({"1": "b"})", {"1"}},
      {{{Value(1), Value("a")}, {Value(1), Value("c")}, {Value(2), Value("d")}},
       R"({"1": "c", "2": "d"})",
       {}},
      // Bytes that are no UTF-8 are written as the same replacement character.
      {{{Value(std::string("k\xFF")), Value(1)}, {Value(std::string("k\xFE")), Value(2)}},
       "{\"k\xEF\xBF\xBD\": 2}",
       {}},
  };
  for (const Case& c : cases) {
    const Value map(c.map);
    EXPECT_EQ(json(map), c.written);
    // The smallest complete file with a step: the head ends in an open "steps" list, one send
    // follows, and the tail closes it.
    const std::string file = scenarioHead(DisplayMetrics{}, std::nullopt, {}, {}) + "\n" +
                             steps::send("NoticeScreen.setState", map, Envelope::success({})) +
                             std::string(scenarioTail());
    const preview::Scenario scenario = preview::parseScenario(file, "/x");
    // Stops the test here on a wrong count, since the next statement reads steps[0].
    ASSERT_EQ(scenario.steps.size(), 1u);
    // Turned back into a channel value, so that the original and the copy are searched with the
    // same `find`.
    const Value read =
        preview::toValue(std::get<preview::step::Send>(scenario.steps[0].action).args);
    for (const char* key : c.read) {
      // The next line dereferences both lookups, so a key listed in `read` must be a text key of
      // the case's map.
      ASSERT_NE(read.find(key), nullptr) << c.written << " " << key;
      EXPECT_EQ(*read.find(key), *map.find(key)) << c.written << " " << key;
    }
  }
}

TEST(ScenarioWriterTest, WritesEachStepInOneObject) {
  // The order is width, height, pixel ratio, the insets left, top, right and bottom, the keyboard
  // and the text scale.
  const DisplayMetrics phone{390, 844, 3, 0, 47, 0, 34, 0, 1};
  DisplayMetrics turned = phone;
  turned.width = 844;
  turned.height = 390;
  // Only the left inset differs, yet the step writes all four as one list, [47, 47, 0, 34]. The
  // unchanged pixel ratio, keyboard and text scale are left out.
  turned.insetLeft = 47;
  // On the 390 by 844 phone the point 97.5, 844 is 97.5 / 390 = 25% and 844 / 844 = 100%.
  // Percentages below 0 become 0 and keep three decimals; a negative drag time becomes 0, and
  // "hold" is written only when true. An answer of plain success without a call number takes the
  // short form, any other becomes an object. Shift is written with Tab but dropped from Enter.
  const std::pair<std::string, std::string> cases[] = {
      {steps::push("/notice"), R"({"push": "/notice"})"},
      {steps::pop(), R"({"pop": true})"},
      {steps::send("A.setState", Value(ValueMap{{Value("n"), Value(1)}}), Envelope::success({})),
       R"({"send": "A.setState", "args": {"n": 1}, "reply": {"ok": null}})"},
      {steps::send("x", Value(), Envelope::error("malformed", "no call", Value(2))),
       R"({"send": "x", "args": null, "reply": {"error": "malformed", "message": "no call", )"
       R"("details": 2}})"},
      {steps::send("y", Value(), Envelope::notHandled()),
       R"({"send": "y", "args": null, "reply": {"none": true}})"},
      {steps::expect("gametapped", Value(ValueList{Value("g2")})),
       R"({"expect": {"method": "gametapped", "args": ["g2"]}})"},
      {steps::answer("submit", std::nullopt, Envelope::success({})), R"({"answer": "submit"})"},
      {steps::answer("submit", 3, Envelope::success({})),
       R"({"answer": {"method": "submit", "call": 3, "ok": null}})"},
      {steps::answer("submit", std::nullopt, Envelope::error("busy")),
       R"({"answer": {"method": "submit", "error": "busy"}})"},
      {steps::answer("next", std::nullopt, Envelope::notHandled()),
       R"({"answer": {"method": "next", "none": true}})"},
      {steps::tap("Restart"), R"({"tap": "Restart"})"},
      {steps::tapAt(pointOnDisplay(97.5, 844, phone)), R"({"tapAt": ["25%", "100%"]})"},
      {steps::tapAt({-3, 33.33333}), R"({"tapAt": ["0%", "33.333%"]})"},
      {steps::drag({80, 50}, {10, 50}, 240, false),
       R"({"drag": {"from": ["80%", "50%"], "to": ["10%", "50%"], "ms": 240}})"},
      {steps::drag({1, 2}, {1, 2}, -5, true),
       R"({"drag": {"from": ["1%", "2%"], "to": ["1%", "2%"], "ms": 0, "hold": true}})"},
      {steps::release(), R"({"release": true})"},
      {steps::type("xx\b"), R"({"type": "xx\b"})"},
      {*steps::key(SDKUI_KEY_TAB, SDKUI_KEY_MOD_SHIFT), R"({"key": "Shift+Tab"})"},
      {*steps::key(SDKUI_KEY_ENTER, SDKUI_KEY_MOD_SHIFT), R"({"key": "Enter"})"},
      {*steps::key(SDKUI_KEY_ESCAPE, 0), R"({"key": "Escape"})"},
      {steps::activate("NEXT"), R"({"activate": "NEXT"})"},
      {steps::wait(700), R"({"wait": 700})"},
      {steps::shot("legal"), R"({"shot": "legal"})"},
      {steps::shot("a/b\\c\n"), R"({"shot": "a-b-c-"})"},
      {steps::shot(".."), R"({"shot": "shot"})"},
      {steps::shot(std::string(300, 'n')), "{\"shot\": \"" + std::string(200, 'n') + "\"}"},
      {steps::display(turned, phone),
       R"({"display": {"width": 844, "height": 390, "insets": [47, 47, 0, 34]}})"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
  // A key outside the known ones gives no step at all, so a caller has to test the result before
  // using it, unlike the known keys dereferenced above.
  EXPECT_FALSE(steps::key(99, 0));
}

TEST(ScenarioWriterTest, TheDisplayIsWrittenWithinWhatAScenarioTakes) {
  // Each odd number is replaced on its own: the width that is not a number becomes 1, the height
  // 1e9 becomes 16384, the pixel ratio and text scale of 0 become 1, and the left inset of -5
  // becomes 0. The 20.5 and 300 are within range and stay.
  const DisplayMetrics odd{std::nan(""), 1e9, 0, -5, 20.5, 0, 0, 300, 0};
  EXPECT_EQ(scenarioHead(odd, std::nullopt, {}, {}),
            "{\n  \"display\": {\"width\": 1, \"height\": 16384, \"pixelRatio\": 1, \"insets\": "
            "[0, 20.5, 0, 0], \"keyboard\": 300, \"textScale\": 1},\n  \"steps\": [");
  // The names come from sorted sets, so "a" is written before "morereceiptinfo" although it is
  // given second. Without assets or names, as in the head above, those fields are missing rather
  // than empty.
  EXPECT_EQ(scenarioHead(DisplayMetrics{}, ".", {"submit"}, {"morereceiptinfo", "a"}),
            "{\n  \"display\": {\"width\": 390, \"height\": 844, \"pixelRatio\": 1, \"insets\": "
            "[0, 0, 0, 0], \"keyboard\": 0, \"textScale\": 1},\n  \"assets\": \".\",\n  \"held\": "
            "[\"submit\"],\n  \"unhandled\": [\"a\", \"morereceiptinfo\"],\n  \"steps\": [");
}

// Every step written here is one the preview reads, as the step it stands for.
TEST(ScenarioWriterTest, ThePreviewReadsEveryStepWritten) {
  const DisplayMetrics phone{390, 844, 2, 0, 47, 0, 34, 0, 1.3};
  // Differs from `phone` in the keyboard alone, so the display step below carries only that
  // change.
  DisplayMetrics keyboard = phone;
  keyboard.keyboardInset = 300;
  // The checks below pick steps by their index here (3, 5, 6, 8, 9 and 12), so a step added or
  // moved before the last of these shifts them.
  const std::string written[] = {
      steps::push("/legal"),
      steps::send("LegalScreen.setState", Value(ValueMap{{Value("heading"), Value("Terms")}}),
                  Envelope::success({})),
      steps::expect("requestinitialstate", Value("LegalScreen")),
      steps::answer("submit", 2, Envelope::error("busy", "try again", Value(ValueList{}))),
      steps::tap("NEXT"),
      steps::tapAt({12.5, 99.999}),
      steps::drag({90, 40}, {10, 40}, 300, true),
      steps::release(),
      steps::type("xxx\b"),
      *steps::key(SDKUI_KEY_SPACE, 0),
      steps::activate("terms"),
      steps::wait(2000),
      steps::display(keyboard, phone),
      steps::shot("end"),
      steps::pop(),
  };
  std::string file = scenarioHead(phone, ".", {"submit"}, {"morereceiptinfo"});
  // The comma goes before each step but the first, so none is left after the last one, which JSON
  // would not allow.
  for (size_t i = 0; i < std::size(written); ++i) file += (i == 0 ? "\n" : ",\n") + written[i];
  file += scenarioTail();
  const preview::Scenario scenario = preview::parseScenario(file, "/recordings");
  EXPECT_EQ(scenario.display, (preview::Display{390, 844, 2, 0, 47, 0, 34, 0, 1.3}));
  // The "." of the head is resolved against the folder given to the parser. The trailing slash
  // matters, as paths with and without it compare unequal.
  EXPECT_EQ(scenario.assets, std::filesystem::path("/recordings/"));
  EXPECT_TRUE(scenario.held.contains("submit"));
  EXPECT_TRUE(scenario.unhandled.contains("morereceiptinfo"));
  // Guards the fixed indexes used from here on. A step of another kind makes std::get throw, which
  // also fails the test.
  ASSERT_EQ(scenario.steps.size(), std::size(written));
  const auto& answer = std::get<preview::step::Answer>(scenario.steps[3].action);
  EXPECT_EQ(answer.call, 2);
  EXPECT_EQ(answer.envelope, Envelope::error("busy", "try again", Value(ValueList{})));
  const auto& tapAt = std::get<preview::step::TapAt>(scenario.steps[5].action);
  // The step holds percentages until it is laid on a display: 12.5% of 390 is 48.75.
  EXPECT_DOUBLE_EQ(tapAt.at.on(scenario.display).x, 390 * 0.125);
  const auto& drag = std::get<preview::step::Drag>(scenario.steps[6].action);
  EXPECT_TRUE(drag.hold);
  EXPECT_EQ(drag.ms, 300);
  // The backspace comes back as the character itself, not as its escape.
  EXPECT_EQ(std::get<preview::step::Type>(scenario.steps[8].action).text, "xxx\b");
  EXPECT_EQ(std::get<preview::step::Key>(scenario.steps[9].action).key, host::Key::kSpace);
  // A display step is read as a change, not a whole display; applied to the display of the head,
  // it raises the keyboard from 0 to 300.
  EXPECT_EQ(std::get<preview::step::SetDisplay>(scenario.steps[12].action)
                .change.appliedTo(scenario.display)
                .keyboardInset,
            300);
}

}  // namespace
}  // namespace sdkui
