/*
 * Checks how scenario JSON becomes a Scenario and how mistakes in it are reported. The reading
 * tests hand parseScenario a text and a base folder, then take a step's action out of its variant
 * with std::get, which throws, and so fails the test, when the step was read as another kind. The
 * failure tests run tables of wrong inputs and match the text of the ScenarioError, one table for
 * its wording and one for the line and column it starts with. Only the last test goes through
 * loadScenario, with real files in a temporary folder, because loading also checks that files and
 * folders exist.
 */
#include "scenario.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace preview {
namespace {

using ::testing::HasSubstr;

TEST(ScenarioTest, ReadsEveryKindOfStep) {
  // The second argument is the folder from which a relative "assets" path is resolved. It need not
  // exist here: parsing reads the text alone, and the check for a real folder belongs to loading.
  Scenario scenario = parseScenario(R"({
    "display": { "width": 390, "height": 844, "pixelRatio": 2,
                 "insets": [0, 47, 0, 34], "keyboard": 0, "textScale": 1.5 },
    "assets": "../assets",
    "steps": [
      { "push": "/notice" },
      { "send": "NoticeScreen.setState", "args": { "heading": "Update ready", "n": 1 } },
      { "frame": true }, { "wait": 250 }, { "shot": "notice" },
      { "tap": "Restart" }, { "tapAt": [10, 20.5] },
      { "drag": { "from": [1, 2], "to": [3, 4] } },
      { "type": "a@b.c" }, { "display": { "width": 844, "height": 390 } },
      { "expect": "button1" }, { "expect": { "method": "gametapped", "args": ["g2"] } },
      { "expectNone": true }, { "see": "Restart" }, { "notSee": "Later" },
      { "pop": true }, { "quit": true }
    ],
    "on": { "next": [ { "push": "/options" } ], "dismiss": [ { "quit": true } ] },
    "unhandled": [ "morereceiptinfo" ]
  })",
                                    "/game/examples/scenarios");

  // The values stand in the order width, height, pixel ratio, four insets, keyboard, text scale.
  // So 0, 47, 0, 34 are the insets as the file lists them, and the 0 before 1.5 is the keyboard.
  EXPECT_EQ(scenario.display, (Display{390, 844, 2, 0, 47, 0, 34, 0, 1.5}));
  // "../assets" is joined to the base folder and its ".." is folded away. Paths compare element by
  // element, so "/game/examples/scenarios/../assets" would not be equal.
  EXPECT_EQ(scenario.assets, std::filesystem::path("/game/examples/assets"));
  // An assertion, not an expectation, because the indexes below would run past the end of a
  // shorter list.
  ASSERT_EQ(scenario.steps.size(), 17u);
  // The index counts from 0, but the name used in messages counts from 1.
  EXPECT_EQ(scenario.steps[0].where, "step 1");
  EXPECT_EQ(std::get<step::Push>(scenario.steps[0].action).route, "/notice");
  const auto& send = std::get<step::Send>(scenario.steps[1].action);
  EXPECT_EQ(send.method, "NoticeScreen.setState");
  EXPECT_EQ(send.args, (JsonValue(JsonObject{{"heading", "Update ready"}, {"n", 1}})));
  EXPECT_EQ(std::get<step::Wait>(scenario.steps[3].action).ms, 250);
  EXPECT_EQ(std::get<step::TapAt>(scenario.steps[6].action).at.y, 20.5);
  // The drag in the text gives no "ms", so this pins the default duration of 300.
  EXPECT_EQ(std::get<step::Drag>(scenario.steps[7].action).ms, 300);
  // A display step keeps a partial change, not a whole display. Applied to the opening 390 by 844
  // it swaps the two sizes, while the pixel ratio, insets, keyboard and text scale keep their
  // earlier values.
  EXPECT_EQ(std::get<step::SetDisplay>(scenario.steps[9].action).change.appliedTo(scenario.display),
            (Display{844, 390, 2, 0, 47, 0, 34, 0, 1.5}));
  // The short form of "expect" names just a method. The arguments are then absent, which is
  // different from expecting an empty list.
  EXPECT_FALSE(std::get<step::Expect>(scenario.steps[10].action).args);
  EXPECT_EQ(std::get<step::Expect>(scenario.steps[11].action).args, JsonValue(JsonArray{"g2"}));
  ASSERT_EQ(scenario.on.size(), 2u);
  // A step inside "on" is named by its call and its place in that call's own list, so the count
  // starts again at 1 for each list.
  EXPECT_EQ(scenario.on.at("next")[0].where, "on \"next\", step 1");
  EXPECT_TRUE(scenario.unhandled.contains("morereceiptinfo"));
}

TEST(ScenarioTest, ReadsTheRepliesASendMustGetAndTheAnswersToHeldCalls) {
  // No "assets" key appears in this text, so the base folder "/x" is arbitrary.
  Scenario scenario = parseScenario(R"({ "held": [ "submit", "next" ], "steps": [
      { "send": "A.setState", "args": {}, "reply": { "ok": null } },
      { "send": "B", "reply": { "error": "malformed", "message": "no map" } },
      { "send": "C", "reply": { "none": true } },
      { "answer": "submit" },
      { "answer": { "method": "submit", "call": 2, "error": "busy", "details": [1] } },
      { "answer": { "method": "next", "ok": 7 } },
      { "answer": { "method": "next", "none": true } } ] })",
                                    "/x");
  // The names land in a sorted set, so the order in the file, "submit" before "next", makes no
  // difference.
  EXPECT_EQ(scenario.held, (std::set<std::string, std::less<>>{"next", "submit"}));
  ASSERT_EQ(scenario.steps.size(), 7u);
  // A null under "ok" is a success with a null result. It still counts as a demanded reply, unlike
  // leaving "reply" out, which the end of this test covers.
  EXPECT_EQ(std::get<step::Send>(scenario.steps[0].action).reply, sdkui::Envelope::success({}));
  EXPECT_EQ(std::get<step::Send>(scenario.steps[1].action).reply,
            sdkui::Envelope::error("malformed", "no map"));
  EXPECT_EQ(std::get<step::Send>(scenario.steps[2].action).reply, sdkui::Envelope::notHandled());
  // Throws when step i is not an answer, so a misread step fails the test here instead of
  // comparing wrong fields.
  const auto answer = [&](size_t i) { return std::get<step::Answer>(scenario.steps[i].action); };
  EXPECT_EQ(answer(3).method, "submit");
  // The short form gives only the method: no call number is stored, and the envelope falls back to
  // a success with a null result.
  EXPECT_FALSE(answer(3).call);
  EXPECT_EQ(answer(3).envelope, sdkui::Envelope::success({}));
  EXPECT_EQ(answer(4).call, 2);
  // The error has details but no message. The message must stay absent rather than become an empty
  // text, because the two envelopes would differ.
  EXPECT_EQ(answer(4).envelope,
            sdkui::Envelope::error("busy", std::nullopt, sdkui::Value(sdkui::ValueList{1})));
  // A JSON integer reaches the envelope as a 64-bit integer, not as a double.
  EXPECT_EQ(answer(5).envelope, sdkui::Envelope::success(sdkui::Value(int64_t{7})));
  EXPECT_EQ(answer(6).envelope, sdkui::Envelope::notHandled());
  // A send without "reply" takes any reply.
  EXPECT_FALSE(std::get<step::Send>(
                   parseScenario(R"({ "steps": [ { "send": "A" } ] })", "/x").steps[0].action)
                   .reply);
}

TEST(ScenarioTest, ReadsTheScreenReaderAndKeyboardSteps) {
  Scenario scenario = parseScenario(R"({ "steps": [
      { "a11y": true }, { "activate": "Next" },
      { "key": "Tab" }, { "key": "Shift+Tab" }, { "key": "Enter" }, { "key": "Space" },
      { "key": "Escape" } ] })",
                                    "/x");
  ASSERT_EQ(scenario.steps.size(), 7u);
  EXPECT_TRUE(std::holds_alternative<step::ReadTree>(scenario.steps[0].action));
  EXPECT_EQ(std::get<step::Activate>(scenario.steps[1].action).name, "Next");
  using sdkui::host::Key;
  // Shift+Tab is not a key of its own but Tab with the shift flag set, so both rows name kTab and
  // differ only in the second value.
  const std::pair<Key, bool> keys[] = {{Key::kTab, false},
                                       {Key::kTab, true},
                                       {Key::kEnter, false},
                                       {Key::kSpace, false},
                                       {Key::kEscape, false}};
  // The key steps follow two others, hence the offset: row 0 is checked against step index 2 and
  // row 4 against index 6, the last of the seven.
  for (size_t i = 0; i < std::size(keys); ++i) {
    const auto& key = std::get<step::Key>(scenario.steps[2 + i].action);
    EXPECT_EQ(key.key, keys[i].first) << i;
    EXPECT_EQ(key.shift, keys[i].second) << i;
  }
}

TEST(ScenarioTest, ReadsAHeldDragInPercentagesOfTheDisplayAndItsRelease) {
  Scenario scenario = parseScenario(R"({ "steps": [
      { "drag": { "from": ["76%", 400], "to": ["24%", "50%"], "ms": 600, "hold": true } },
      { "release": true },
      { "drag": { "from": [1, 2], "to": [3, 4], "hold": false } } ] })",
                                    "/x");
  ASSERT_EQ(scenario.steps.size(), 3u);
  // One point may mix both kinds of coordinate: "76%" is relative and 400 is absolute. The step
  // keeps them as written, because a percentage has no value until a display is known.
  const auto& held = std::get<step::Drag>(scenario.steps[0].action);
  EXPECT_TRUE(held.hold);
  EXPECT_EQ(held.ms, 600);
  // Width and height differ so that a mixed-up axis shows. The x values take the width, 76% of 200
  // being 152 and 24% being 48; the y value "50%" takes the height and gives 500, while the plain
  // 400 passes through unchanged.
  const Display display{200, 1000};
  const Point from = held.from.on(display);
  const Point to = held.to.on(display);
  EXPECT_DOUBLE_EQ(from.x, 152);
  EXPECT_DOUBLE_EQ(from.y, 400);
  EXPECT_DOUBLE_EQ(to.x, 48);
  EXPECT_DOUBLE_EQ(to.y, 500);
  EXPECT_TRUE(std::holds_alternative<step::Release>(scenario.steps[1].action));
  // "hold" takes an explicit false, which reads like leaving it out. "release" is stricter and
  // takes nothing but true.
  EXPECT_FALSE(std::get<step::Drag>(scenario.steps[2].action).hold);
}

TEST(ScenarioTest, AssetsMarkerNamesFilesOfTheAssetFolderInSentAndExpectedArguments) {
  Scenario scenario = parseScenario(R"({
    "assets": "../assets",
    "steps": [
      { "send": "S.setState", "args": { "imagepath": "{assets}/images/r.png", "x": "a {assets}" } },
      { "expect": { "method": "submit", "args": ["", "{assets}/images/r.png", false] } },
      { "type": "{assets}" }
    ],
    "on": { "pickproof": [ { "send": "S.setState", "args": ["{assets}"] } ] }
  })",
                                    "/game/examples/scenarios");
  // The marker is replaced only where a text begins with it. "{assets}/images/r.png" becomes a
  // path, but "a {assets}" stays as it is.
  EXPECT_EQ(std::get<step::Send>(scenario.steps[0].action).args,
            (JsonValue(JsonObject{{"imagepath", "/game/examples/assets/images/r.png"},
                                  {"x", "a {assets}"}})));
  EXPECT_EQ(std::get<step::Expect>(scenario.steps[1].action).args,
            (JsonValue(JsonArray{"", "/game/examples/assets/images/r.png", false})));
  // Typed text is what the user types, never a path.
  EXPECT_EQ(std::get<step::Type>(scenario.steps[2].action).text, "{assets}");
  // Steps under "on" go through the same replacement, and a marker that is the whole text gives
  // the folder itself, with no slash at the end.
  EXPECT_EQ(std::get<step::Send>(scenario.on.at("pickproof")[0].action).args,
            (JsonValue(JsonArray{"/game/examples/assets"})));

  // Without an "assets" key the marker has nothing to stand for. That must be an error naming the
  // step, not a marker sent on as plain text.
  try {
    parseScenario(R"({ "steps": [ { "send": "S.setState", "args": ["{assets}/a.png"] } ] })", "/x");
    ADD_FAILURE() << "a marker without an asset folder was taken";
  } catch (const ScenarioError& error) {
    EXPECT_THAT(error.what(), HasSubstr("step 1"));
    EXPECT_THAT(error.what(), HasSubstr("there is none"));
  }
}

TEST(ScenarioTest, LeavesOutWhatTheFileDoesNotSay) {
  // "steps" is the one key that must be there, though its list may be empty; a text without it is
  // refused in the table of the next test.
  Scenario scenario = parseScenario(R"({ "steps": [] })", "/x");
  EXPECT_EQ(scenario.display, Display{});
  EXPECT_TRUE(scenario.assets.empty());
  EXPECT_TRUE(scenario.on.empty());
  EXPECT_TRUE(scenario.unhandled.empty());
}

TEST(ScenarioTest, NamesTheStepAndWhatIsWrong) {
  struct Case {
    const char* text;
    // Matched as a part of the error text, so a row can leave out the position in front and cut
    // off a long ending.
    const char* message;
  };
  // Each row holds one mistake, except where the order of checks matters: a step with only "args"
  // is reported as having no action, not as having a misplaced key. The last row includes its
  // position, because the error is a syntax error: column 32 is the closing bracket, where a value
  // was due, not the comma at column 30.
  const Case cases[] = {
      {"[]", "the scenario must be a JSON object"},
      {R"({ "steps": [], "setps": [] })", R"(unknown key "setps")"},
      {R"({ "display": {} })", R"(the scenario has no "steps")"},
      {R"({ "steps": {} })", R"("steps": must be an array of steps, not an object)"},
      {R"({ "steps": [ "push" ] })", "step 1: a step must be an object, not a text"},
      {R"({ "steps": [ {} ] })", "step 1: the step has no action"},
      {R"({ "steps": [ { "args": 1 } ] })", "step 1: the step has no action"},
      {R"({ "steps": [ { "pop": true }, { "push": 3 } ] })",
       R"(step 2: "push" must be a text, not an integer)"},
      {R"({ "steps": [ { "pop": false } ] })", R"(step 1: "pop" must be true)"},
      {R"({ "steps": [ { "frame": 1 } ] })", R"(step 1: "frame" must be true)"},
      {R"({ "steps": [ { "send": "" } ] })", R"(step 1: "send" must not be empty)"},
      {R"({ "steps": [ { "push": "/a", "args": {} } ] })",
       R"(step 1: "args" belongs only to a "send" step)"},
      {R"({ "steps": [ { "wait": -1 } ] })", R"(step 1: "wait" must be from 0 to 600000 ms)"},
      {R"({ "steps": [ { "wait": 1.5 } ] })",
       R"("wait" must be an integer number of milliseconds)"},
      {R"({ "steps": [ { "shot": "../up" } ] })", R"(step 1: "shot" must be a plain file name)"},
      {R"({ "steps": [ { "shot": ".." } ] })", R"(step 1: "shot" must be a plain file name)"},
      {R"({ "steps": [ { "tapAt": [1, true] } ] })", R"("tapAt" must be a point [x, y])"},
      {R"({ "steps": [ { "tapAt": [1, "2"] } ] })",
       R"(step 1: "tapAt": "2" is no percentage of the display)"},
      {R"({ "steps": [ { "tapAt": ["120%", 2] } ] })", R"("120%" is no percentage)"},
      {R"({ "steps": [ { "tapAt": ["-5%", 2] } ] })", R"("-5%" is no percentage)"},
      {R"({ "steps": [ { "tapAt": ["%", 2] } ] })", R"("%" is no percentage)"},
      {R"({ "steps": [ { "tapAt": ["5 %", 2] } ] })", R"("5 %" is no percentage)"},
      {R"({ "steps": [ { "drag": { "from": [0, 0], "to": [1, 1], "hold": 1 } } ] })",
       R"(step 1: "hold" must be true or false, not an integer)"},
      {R"({ "steps": [ { "release": false } ] })", R"(step 1: "release" must be true)"},
      {R"({ "steps": [ { "tapAt": [1, 2, 3] } ] })", R"("tapAt" must be a point [x, y])"},
      {R"({ "steps": [ { "drag": { "from": [0, 0] } } ] })", R"("drag" needs "from" and "to")"},
      {R"({ "steps": [ { "drag": { "from": [0, 0], "to": [1, 1], "speed": 2 } } ] })",
       R"(step 1: unknown key "speed" (expected from, to, ms or hold))"},
      {R"({ "steps": [ { "display": { "insets": [0, 47, 0] } } ] })",
       R"(step 1: display: "insets" must be an array of four numbers)"},
      {R"({ "steps": [ { "display": { "pixelRatio": 0 } } ] })",
       R"(step 1: display: "pixelRatio" must be from 0.25 to 8)"},
      {R"({ "steps": [ { "display": { "depth": 24 } } ] })", R"(step 1: unknown key "depth")"},
      {R"({ "display": { "height": "tall" }, "steps": [] })",
       R"(display: "height" must be a number, not a text)"},
      {R"({ "steps": [ { "expect": { "args": 1 } } ] })", R"(step 1: "expect" needs a "method")"},
      {R"({ "steps": [ { "expect": 3 } ] })", R"(step 1: "expect" must be a method name or)"},
      {R"({ "steps": [ { "expectNone": "yes" } ] })", R"(step 1: "expectNone" must be true)"},
      {R"({ "steps": [ { "a11y": 1 } ] })", R"(step 1: "a11y" must be true)"},
      {R"({ "steps": [ { "activate": "" } ] })", R"(step 1: "activate" must not be empty)"},
      {R"({ "steps": [ { "key": "tab" } ] })",
       R"(step 1: "key" must be "Tab", "Shift+Tab", "Enter", "Space" or "Escape", not "tab")"},
      {R"({ "steps": [ { "key": 9 } ] })", R"(step 1: "key" must be a text, not an integer)"},
      {R"({ "steps": [], "on": [] })", R"("on": must be an object)"},
      {R"({ "steps": [], "on": { "next": { "push": "/a" } } })",
       R"(on "next": must be an array of steps)"},
      {R"({ "steps": [], "on": { "next": [ { "quit": true }, { "tap": "" } ] } })",
       R"(on "next", step 2: "tap" must not be empty)"},
      {R"({ "steps": [], "unhandled": [ "a", 1 ] })",
       R"("unhandled": "unhandled" must be a text, not an integer)"},
      {R"({ "steps": [], "assets": 1 })", R"("assets" must be a text)"},
      {R"({ "steps": [ { "push": "/a", "reply": { "ok": 1 } } ] })",
       R"(step 1: "reply" belongs only to a "send" step)"},
      {R"({ "steps": [ { "send": "A", "reply": "ok" } ] })",
       R"(step 1: "reply" must be an object)"},
      {R"({ "steps": [ { "send": "A", "reply": {} } ] })",
       R"(step 1: "reply" needs "ok", "error" or "none")"},
      {R"({ "steps": [ { "send": "A", "reply": { "ok": 1, "none": true } } ] })",
       R"(step 1: "reply" holds more than one of "ok", "error" and "none")"},
      {R"({ "steps": [ { "send": "A", "reply": { "ok": 1, "message": "m" } } ] })",
       R"(step 1: "message" and "details" belong only to an "error")"},
      {R"({ "steps": [ { "send": "A", "reply": { "none": false } } ] })",
       R"(step 1: "none" must be true)"},
      {R"({ "steps": [ { "send": "A", "reply": { "error": 4 } } ] })",
       R"(step 1: "error" must be a text, not an integer)"},
      {R"({ "steps": [ { "answer": { "call": 1 } } ] })", R"(step 1: "answer" needs a "method")"},
      {R"({ "steps": [ { "answer": { "method": "m", "call": 0 } } ] })",
       R"(step 1: "call" must be a whole number from 1 on)"},
      {R"({ "steps": [ { "answer": { "method": "m", "late": true } } ] })",
       R"(step 1: unknown key "late" (expected method, call, ok, error, message, details or none))"},
      {R"({ "steps": [ { "answer": 5 } ] })", R"(step 1: "answer" must be a method name or)"},
      {R"({ "steps": [], "held": "submit" })", R"("held": must be an array of method names)"},
      {R"({ "steps": [], "unhandled": [ "m" ], "held": [ "m" ] })",
       R"("held": "m" is unhandled too)"},
      {R"({ "steps": [ { "push": "/a" }, ] })", "1:32: a comma with no value after it"},
  };
  for (const Case& c : cases) {
    try {
      parseScenario(c.text, "/x");
      // Reached only when nothing was thrown. It does not stop the loop, so one run reports every
      // row that fails.
      ADD_FAILURE() << "read without complaint: " << c.text;
    } catch (const ScenarioError& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.text;
    }
  }
}

TEST(ScenarioTest, PointsAtTheLineAndColumnOfWhatIsWrong) {
  // Lines and columns count from 1, and blank lines count too: in "\n\n  [1]" the bracket stands
  // at 3:3. An unknown or misplaced key is reported where the key starts, a bad value where the
  // value starts, so -1 in the insets gives 2:36. An unterminated text is reported at its opening
  // quote and without a step name.
  const std::pair<const char*, const char*> cases[] = {
      // The key that is wrong, not its value.
      {"{ \"steps\": [\n  { \"push\": \"/a\" },\n  { \"tapp\": \"OK\" } ] }",
       "3:5: step 2: unknown key \"tapp\""},
      {"{ \"steps\": [\n  { \"push\": \"/a\", \"tap\": \"OK\" } ] }",
       "2:19: step 1: one step holds two actions"},
      {"{ \"steps\": [ { \"push\": \"/a\", \"args\": 1 } ] }",
       "1:30: step 1: \"args\" belongs only to a \"send\" step"},
      // The value that is wrong, deep inside the step.
      {"{ \"steps\": [\n  { \"display\": { \"insets\": [0, 47, -1, 0] } } ] }",
       "2:36: step 1: display: \"insets\" must be from 0 to 16384"},
      {"{ \"steps\": [ { \"send\": \"M\", \"args\": [\"{assets}/a.png\"] } ] }",
       "1:38: step 1: \"{assets}\" names the asset folder, but there is none"},
      {"{\n  \"display\": { \"width\": \"wide\" },\n  \"steps\": [] }",
       "2:25: display: \"width\" must be a number, not a text"},
      {"{ \"on\": { \"next\": 3 }, \"steps\": [] }", "1:19: on \"next\": must be an array"},
      {"\n\n  [1]", "3:3: the scenario must be a JSON object"},
      // Syntax: a text left open on its line.
      {"{ \"steps\": [\n  { \"push\": \"/a },\n  { \"pop\": true } ] }",
       "2:13: unterminated string"},
  };
  for (const auto& [text, message] : cases) {
    try {
      parseScenario(text, "/x");
      ADD_FAILURE() << "read without complaint: " << text;
    } catch (const ScenarioError& error) {
      // Anchored at the start, unlike the table above, so the position must come first in the
      // text.
      EXPECT_THAT(error.what(), ::testing::StartsWith(message)) << text;
      // The position is also carried apart from the text, as an optional value.
      ASSERT_TRUE(error.at().has_value()) << text;
    }
  }
}

TEST(ScenarioTest, LoadingAFileChecksTheFileAndItsAssetFolder) {
  namespace fs = std::filesystem;
  fs::path folder = fs::path(::testing::TempDir()) / "preview_scenario_test";
  // Clears what an earlier run may have left behind, since leftovers could hide a missing folder
  // or file.
  fs::remove_all(folder);
  fs::create_directories(folder / "scenarios");
  fs::create_directories(folder / "assets" / "images");
  // The stream is a temporary that closes at the end of the statement, so the content is on disk
  // before loadScenario reads it.
  std::ofstream(folder / "scenarios" / "good.json") << R"({ "assets": "../assets", "steps": [] })";
  std::ofstream(folder / "scenarios" / "lost.json")
      << R"({ "assets": "../pictures", "steps": [] })";
  std::ofstream(folder / "scenarios" / "broken.json") << R"({ "steps": [ { "pop": 1 } ] })";

  // The asset path is resolved from the folder of the scenario file, not from the working
  // directory.
  EXPECT_EQ(loadScenario(folder / "scenarios" / "good.json").assets, folder / "assets");
  // Loading puts the file name before the position. "lost.json" names a folder that is not created
  // above, and the error points at the value, column 13. The empty name leaves the path of the
  // "scenarios" folder itself, which exists but is no scenario file.
  const std::pair<const char*, const char*> failures[] = {
      {"lost.json", "lost.json:1:13: \"assets\": no such folder"},
      {"broken.json", "broken.json:1:23: step 1: \"pop\" must be true"},
      {"missing.json", "missing.json: no such scenario file"},
      {"", "no such scenario file"},
  };
  for (const auto& [name, message] : failures) {
    try {
      loadScenario(folder / "scenarios" / name);
      ADD_FAILURE() << "loaded without complaint: " << name;
    } catch (const ScenarioError& error) {
      EXPECT_THAT(error.what(), HasSubstr(message)) << name;
    }
  }
  // The checks above do not end the test when they fail, so the folder is removed then too.
  fs::remove_all(folder);
}

}  // namespace
}  // namespace preview
