/*
 * Plays short JSON scenarios against a fake module on a fake clock, then checks the status, the
 * printed transcript and what the fake recorded. A test sets up the fake's fields first, then
 * calls play, which parses the JSON, builds a fresh Runner and lets it drive the module. Calls and
 * log lines from the module come back through the fixture, which hands them to the current runner.
 * The transcript starts empty with every play, but the fake lives for the whole test, so its
 * controls and clock carry over from one play to the next.
 */
#include "runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "fake_module.h"
#include "json_writer.h"
#include "value_json.h"

namespace preview {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The fixture is itself the host side that the fake module is built with. Its two callbacks use
// runner_, which is null until the first play, so nothing may make the module call or log before
// then.
class RunnerTest : public ::testing::Test, public HostSide {
 protected:
  // Returns the runner's status: 0 when the scenario went through, 1 when a step failed. It may be
  // called several times in a test. The options come by value, so a test can pass the same ones
  // again.
  int play(std::string_view json, RunOptions options = {}) {
    scenario_ = parseScenario(json, "/scenarios");
    out_.str("");
    // Both clock hooks are set here over whatever the caller passed. Sleeping only moves the
    // fake's clock forward, so a wait of any length costs no real time and the times in the tests
    // are exact.
    options.nowMs = [this] { return module.nowMs; };
    options.sleepMs = [this](int64_t ms) { module.nowMs += ms; };
    runner_ = std::make_unique<Runner>(scenario_, std::move(options), transcript_);
    return runner_->play(module);
  }

  std::string transcript() const { return out_.str(); }

  // The host's actions from the first one that starts with `first` on, `count` of them.
  std::vector<std::string> actionsFrom(const std::string& first, size_t count) const {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    auto it = std::find_if(module.actions.begin(), module.actions.end(),
                           [&](const std::string& a) { return a.rfind(first, 0) == 0; });
    // With no match the iterator is the end and the result is empty; tests rely on that to show
    // that something was not done. The list is not cleared by play, so a match may stem from an
    // earlier play in the same test.
    std::vector<std::string> found(it, module.actions.end());
    // A count larger than what is left is allowed and gives a shorter list, so asking for too many
    // also proves that nothing more followed.
    if (found.size() > count) found.resize(count);
    return found;
  }

  // The answer is moved on to the runner, which decides when to use it: at once, or for a held
  // method when its "answer" step runs.
  void onCall(const sdkui::host::Call& call, Answer answer) override {
    runner_->onCall(call, std::move(answer));
  }
  void onLog(std::string_view line) override { runner_->onLog(line); }

  // Members are built in the order they are declared and destroyed in reverse, so the module
  // exists before the runner and outlives it.
  FakeModule module{*this};

 private:
  Scenario scenario_;
  std::ostringstream out_;
  // Must stay below out_, the stream it is built with.
  Transcript transcript_{out_};
  std::unique_ptr<Runner> runner_;
};

TEST_F(RunnerTest, PlaysTheLoadingScreenAndPrintsTheCallsAndReplies) {
  module.callsOnPush["/loading"] = {{"requestinitialstate", "LoadingScreen"}};
  // None of the sends names a "reply", so the error for "broken" and the missing answer for
  // "unknown" are printed but don't fail the run. The closing "expectNone" passes because the only
  // call was taken by the "expect" before it.
  int status = play(R"({
    "steps": [
      { "push": "/loading" },
      { "frame": true },
      { "expect": { "method": "requestinitialstate", "args": "LoadingScreen" } },
      { "send": "LoadingScreen.setState", "args": { "status": "Almost there", "step": 2, "of": 3.0 } },
      { "send": "broken" },
      { "send": "unknown" },
      { "expectNone": true }
    ]})");
  EXPECT_EQ(status, 0) << transcript();
  EXPECT_EQ(transcript(),
            "-> requestinitialstate \"LoadingScreen\"\n"
            "<- LoadingScreen.setState ok null\n"
            "<- broken error bad no such thing\n"
            "<- unknown none\n");
  // Integers go out as integers and doubles as doubles.
  EXPECT_EQ(actionsFrom("send", 1),
            std::vector<std::string>{
                R"(send LoadingScreen.setState {"status": "Almost there", "step": 2, "of": 3.0})"});
}

TEST_F(RunnerTest, AnswersEveryCallWithNullUnlessTheMethodIsUnhandled) {
  module.callsOnPush["/legacyupgraderequest"] = {{"requestinitialstate", "X"},
                                                 {"morereceiptinfo", nullptr}};
  // "unhandled" stands beside "steps" and holds for the whole run: requestinitialstate gets a
  // success with null, morereceiptinfo gets the not-handled envelope.
  ASSERT_EQ(play(R"({ "steps": [ { "push": "/legacyupgraderequest" }, { "wait": 10 } ],
                      "unhandled": [ "morereceiptinfo" ] })"),
            0);
  ASSERT_EQ(module.answers.size(), 2u);
  EXPECT_EQ(module.answers[0], sdkui::Envelope::success({}));
  EXPECT_EQ(module.answers[1], sdkui::Envelope::notHandled());
}

TEST_F(RunnerTest, HeldCallsWaitForTheirAnswerStepsByNumberOrOldestFirst) {
  module.callsOnPush["/form"] = {{"requestinitialstate", "Form"},
                                 {"submit", "first"},
                                 {"submit", "second"},
                                 {"submit", "third"}};
  // Expecting and answering are tracked apart: taking "third" with "expect" leaves all three
  // submits waiting. Call 2 is then "second", which gets the error; without a number the oldest
  // one left, "first", gets [1], and the last step answers "third" with none.
  int status = play(R"({ "held": [ "submit" ], "steps": [
      { "push": "/form" },
      { "expect": { "method": "submit", "args": "third" } },
      { "answer": { "method": "submit", "call": 2, "error": "busy", "message": "later" } },
      { "answer": { "method": "submit", "ok": [1] } },
      { "answer": { "method": "submit", "none": true } } ] })");
  EXPECT_EQ(status, 0) << transcript();
  // The unheld call was answered as it came, the held ones when their steps ran.
  EXPECT_EQ(module.answers,
            (std::vector<sdkui::Envelope>{
                sdkui::Envelope::success({}), sdkui::Envelope::error("busy", "later"),
                sdkui::Envelope::success(sdkui::Value(sdkui::ValueList{int64_t{1}})),
                sdkui::Envelope::notHandled()}));
}

TEST_F(RunnerTest, AnAnswerWithoutItsCallFails) {
  module.callsOnPush["/form"] = {{"submit", "only"}};
  // Both methods are held, but the push sends just one submit: "next" has no call at all, and
  // submit has a first call but no second. The push is step 1, so the failures name step 2.
  const std::pair<const char*, const char*> cases[] = {
      {R"({ "answer": "next" })", "fail: step 2: no call of next is waiting for its answer"},
      {R"({ "answer": { "method": "submit", "call": 2 } })",
       "fail: step 2: no call 2 of submit is waiting for its answer"},
  };
  for (const auto& [answer, message] : cases) {
    EXPECT_EQ(
        play(std::string(R"({ "held": [ "submit", "next" ], "steps": [ { "push": "/form" }, )") +
             answer + " ] }"),
        1)
        << answer;
    EXPECT_THAT(transcript(), HasSubstr(message)) << answer;
  }
}

TEST_F(RunnerTest, ASendChecksTheReplyItWasToGet) {
  // An error or a missing answer is a pass when the step asks for just that; "ok": null matches
  // the null success the fake gives to setState.
  int status = play(R"({ "steps": [
      { "send": "A.setState", "args": {}, "reply": { "ok": null } },
      { "send": "broken", "reply": { "error": "bad", "message": "no such thing" } },
      { "send": "unknown", "reply": { "none": true } } ] })");
  EXPECT_EQ(status, 0) << transcript();
  const std::pair<const char*, const char*> cases[] = {
      {R"({ "send": "broken", "reply": { "ok": null } })",
       "fail: step 1: the reply to broken was error bad no such thing, expected ok null"},
      {R"({ "send": "A.setState", "reply": { "ok": 1.0 } })",
       "fail: step 1: the reply to A.setState was ok null, expected ok 1.0"},
      {R"({ "send": "A.setState", "reply": { "none": true } })",
       "fail: step 1: the reply to A.setState was ok null, expected none"},
  };
  for (const auto& [send, message] : cases) {
    // The push after the send is a marker: if it shows up among the actions, the run went on past
    // a reply that did not match.
    EXPECT_EQ(play(std::string(R"({ "steps": [ )") + send + R"(, { "push": "/never" } ] })"), 1)
        << send;
    EXPECT_THAT(transcript(), HasSubstr(message)) << send;
    EXPECT_TRUE(actionsFrom("push /never", 1).empty()) << send;
  }
}

TEST_F(RunnerTest, ExpectTakesCallsInOrderSinceThePreviousExpect) {
  // An "expect" may skip calls to reach its match, and the skipped ones count as passed over.
  // Hence "expectNone" succeeds although "first" was never taken, and the later "expect" for it
  // finds nothing.
  module.callsOnPush["/a"] = {{"first", nullptr}, {"second", "x"}};
  // Both calls are there; after the second is taken, the first lies behind the cursor.
  int status = play(R"({ "steps": [
      { "push": "/a" },
      { "expect": { "method": "second", "args": "x" } },
      { "expectNone": true },
      { "expect": "first" },
      { "push": "/never" } ] })");
  EXPECT_EQ(status, 1);
  EXPECT_THAT(transcript(),
              HasSubstr("fail: step 4: expected first; the module sent nothing since the previous "
                        "expect\n"));
  // A failed expectation ends the run.
  EXPECT_TRUE(actionsFrom("push /never", 1).empty());
}

TEST_F(RunnerTest, FailedExpectationsSayWhatWasSentInstead) {
  struct Case {
    std::string steps;
    std::string message;
  };
  // The messages list every call since the last expect, in the order sent and with its arguments.
  // In the last case the method matches but [1, false] differs from the [1, true] that was sent,
  // so it counts as no match.
  const Case cases[] = {
      {R"({ "expect": { "method": "requestinitialstate", "args": "NoticeScreen" } })",
       R"(fail: step 2: expected requestinitialstate "NoticeScreen"; since the previous expect )"
       R"(the module sent requestinitialstate "LoadingScreen", ping [1, true])"},
      {R"({ "expectNone": true })",
       R"(fail: step 2: expected no call; since the previous expect the module sent )"
       R"(requestinitialstate "LoadingScreen", ping [1, true])"},
      {R"({ "expect": { "method": "ping", "args": [1, false] } })",
       R"(fail: step 2: expected ping [1, false];)"},
  };
  for (const Case& c : cases) {
    module.callsOnPush["/loading"] = {{"requestinitialstate", "LoadingScreen"},
                                      {"ping", sdkui::ValueList{int64_t{1}, true}}};
    EXPECT_EQ(play(R"({ "steps": [ { "push": "/loading" }, )" + c.steps + "] }"), 1) << c.steps;
    EXPECT_THAT(transcript(), HasSubstr(c.message)) << c.steps;
  }
}

TEST_F(RunnerTest, ExpectedArgumentsCompareNumbersByValueAndMapsInAnyOrder) {
  // The map is sent with b before a, and a as the double 1.0; the scenario expects a first and the
  // integer 1. Both differences must be ignored.
  module.callsOnPush["/form"] = {{"submit", sdkui::ValueList{"a@b.c", "", "", false, ""}},
                                 {"state", sdkui::ValueMap{{"b", int64_t{2}}, {"a", 1.0}}}};
  EXPECT_EQ(play(R"({ "steps": [ { "push": "/form" },
      { "expect": { "method": "submit", "args": ["a@b.c", "", "", false, ""] } },
      { "expect": { "method": "state", "args": { "a": 1, "b": 2 } } } ] })"),
            0)
      << transcript();
}

TEST_F(RunnerTest, TapsAControlAtItsCentreAndRunsTheAnswerAfterReplying) {
  // The four numbers are x, y, width and height, so the centre is 10 + 100/2 = 60 and 20 + 40/2 =
  // 40, the point at which the pointer goes down and up.
  module.controls["Next"] = {10, 20, 100, 40};
  module.callsOnTap["Next"] = {{"next", nullptr}};
  module.callsOnPush["/options"] = {{"requestinitialstate", "OptionsScreen"}};
  // The tap makes the module send "next"; the steps under "on" then push /options, whose own call
  // is what "expect" waits for. The "next" before it is skipped.
  int status = play(R"({
      "steps": [ { "tap": "Next" }, { "expect": { "method": "requestinitialstate", "args": "OptionsScreen" } } ],
      "on": { "next": [ { "push": "/options" } ] } })");
  EXPECT_EQ(status, 0) << transcript();
  EXPECT_EQ(actionsFrom("down", 3),
            (std::vector<std::string>{"down 60 40", "up 60 40", "push /options"}));
  EXPECT_EQ(module.answers.front(), sdkui::Envelope::success({}));
}

TEST_F(RunnerTest, PrintsTheTreeAndActsThroughItAndTheKeyboard) {
  module.tree = std::vector<std::string>{R"(heading "Ready")", R"(button "Next" [disabled])"};
  module.controls["Next"] = {10, 20, 100, 40};
  module.callsOnActivate["Next"] = {{"next", nullptr}};
  // Activating makes the module send "next", and its answer pushes /options before the key steps
  // run. The tree is printed line by line as the module gives it, and activation works here
  // although the tree marks the button as disabled.
  int status = play(R"({
      "steps": [ { "a11y": true }, { "activate": "Next" }, { "expect": "next" },
                 { "key": "Shift+Tab" }, { "key": "Escape" } ],
      "on": { "next": [ { "push": "/options" } ] } })");
  EXPECT_EQ(status, 0) << transcript();
  EXPECT_THAT(transcript(), HasSubstr("a11y: heading \"Ready\"\n"
                                      "a11y: button \"Next\" [disabled]\n"
                                      "-> next null\n"));
  // The double tap goes through the tree, not the pointer.
  EXPECT_EQ(actionsFrom("activate", 4),
            (std::vector<std::string>{"activate Next", "push /options",
                                      "key shift+" + std::to_string(SDKUI_KEY_TAB),
                                      "key " + std::to_string(SDKUI_KEY_ESCAPE)}));
  EXPECT_THAT(module.actions, Not(::testing::Contains(::testing::StartsWith("down"))));
}

TEST_F(RunnerTest, StepsThatFindNothingFail) {
  struct Case {
    std::string step;
    std::string message;
  };
  module.controls["Restart"] = {0, 0, 10, 10};
  const Case cases[] = {
      {R"({ "tap": "Later" })", R"(fail: step 1: there is no control named "Later" to tap)"},
      {R"({ "see": "Later" })", R"(fail: step 1: "Later" is not on the screen)"},
      {R"({ "notSee": "Restart" })", R"(fail: step 1: "Restart" is on the screen)"},
      {R"({ "pop": true })", R"(fail: step 1: the module refused to pop the top route: not found)"},
      {R"({ "shot": "unwritable" })", "could not be written"},
      {R"({ "activate": "Later" })",
       R"(fail: step 1: there is no control named "Later" to activate)"},
  };
  for (const Case& c : cases) {
    RunOptions options;
    // Needed for the "shot" case: without a folder the step would be skipped with status 0 instead
    // of failing on the write.
    options.shots = "/shots";
    EXPECT_EQ(play(R"({ "steps": [ )" + c.step + " ] }", options), 1) << c.step;
    EXPECT_THAT(transcript(), HasSubstr(c.message)) << c.step;
  }
  EXPECT_EQ(play(R"({ "steps": [ { "see": "Restart" }, { "notSee": "Later" } ] })"), 0);
  // No tree at all, as opposed to a tree without lines, is what makes the "a11y" step fail.
  module.tree = std::nullopt;
  EXPECT_EQ(play(R"({ "steps": [ { "a11y": true } ] })"), 1);
  EXPECT_THAT(transcript(), HasSubstr("fail: step 1: the module gave no accessibility tree"));
}

TEST_F(RunnerTest, LooksForControlsUntilTheyShowOrGo) {
  // A screen that fades in shows its controls a moment after the push, and the old one's go.
  module.controls["Restart"] = {0, 0, 10, 10};
  // Listed as a control so that "notSee" has something to wait for: it is on the screen until 600
  // ms and gone from then on.
  module.controls["loading..."] = {0, 0, 10, 10};
  module.controls["Never"] = {0, 0, 10, 10};
  module.shownFromMs["Restart"] = 300;
  module.goneFromMs["loading..."] = 600;
  module.shownFromMs["Never"] = 1'000'000;
  RunOptions options;
  options.expectTimeoutMs = 1000;
  EXPECT_EQ(
      play(R"({ "steps": [ { "see": "Restart" }, { "notSee": "loading..." }, { "tap": "Restart" },
                                 { "see": "Never" } ] })",
           options),
      1);
  // The timeout starts afresh with each step. "notSee" passes no earlier than 600 ms, and "see"
  // for "Never" then uses up its own 1000 ms, so the clock ends at 1600 or later. One timeout
  // shared by all the steps would have ended sooner.
  EXPECT_GE(module.nowMs, 1600);
  EXPECT_EQ(transcript(), "fail: step 4: \"Never\" is not on the screen\n");
  EXPECT_EQ(actionsFrom("down", 1), std::vector<std::string>{"down 5 5"});
}

TEST_F(RunnerTest, DragsThroughEvenStepsAtTheirTime) {
  // One move is sent per 16 ms: 64 ms make four moves, and the 200 units upwards split into 50
  // each. The pointer goes up where the last move ended.
  ASSERT_EQ(
      play(R"({ "steps": [ { "drag": { "from": [100, 400], "to": [100, 200], "ms": 64 } } ] })"),
      0);
  EXPECT_EQ(actionsFrom("down", 6),
            (std::vector<std::string>{"down 100 400", "move 100 350", "move 100 300",
                                      "move 100 250", "move 100 200", "up 100 200"}));
  EXPECT_GE(module.nowMs, 64);
}

TEST_F(RunnerTest, AHeldDragKeepsThePointerDownUntilItsRelease) {
  RunOptions options;
  options.shots = "/shots";
  options.size = Size{400, 800};  // the percentages follow the command line's display
  // On a display of 400 by 800, 75% and 25% of the width are 300 and 100, and 50% of the height is
  // 400; 32 ms give two moves, the first to 200. Percentages and plain numbers may be mixed in one
  // point, as in the "tapAt".
  ASSERT_EQ(play(R"({ "steps": [
      { "drag": { "from": ["75%", "50%"], "to": ["25%", "50%"], "ms": 32, "hold": true } },
      { "shot": "half" },
      { "release": true },
      { "tapAt": ["50%", 10] } ] })",
                 options),
            0)
      << transcript();
  // The picture must be taken between the last move and the "up", so that it shows the screen in
  // mid-drag.
  EXPECT_EQ(actionsFrom("down", 7),
            (std::vector<std::string>{"down 300 400", "move 200 400", "move 100 400",
                                      "grab /shots/half-400x800.png", "up 100 400", "down 200 10",
                                      "up 200 10"}));
}

TEST_F(RunnerTest, APointerHeldOrNotHeldRefusesWhatCannotFollow) {
  EXPECT_EQ(play(R"({ "steps": [ { "release": true } ] })"), 1);
  EXPECT_EQ(transcript(), "fail: step 1: there is no held drag to release\n");
  EXPECT_TRUE(actionsFrom("up", 1).empty());

  // The refused tap ends the run with the drag still held, and the runner sends no "up" of its own
  // on the way out.
  EXPECT_EQ(play(R"({ "steps": [
      { "drag": { "from": [10, 10], "to": [20, 10], "ms": 16, "hold": true } },
      { "tapAt": [5, 5] } ] })"),
            1);
  EXPECT_EQ(transcript(), "fail: step 2: a held drag keeps the pointer down; release it first\n");
  EXPECT_TRUE(actionsFrom("up", 1).empty());
}

TEST_F(RunnerTest, ATapOnAControlOutOfViewOrCoveredFailsAndSaysWhatBringsItIntoView) {
  struct Case {
    Bounds bounds;
    std::string message;
  };
  // The middle of the control decides, not its edges. With a keyboard of 300 the display of 844 is
  // free down to 544, so a middle at 620 is under the keyboard while one at 920 is below the
  // display. In the last case (350, 40) falls inside "Close", which spans 330 to 370 and 20 to 60.
  const Case cases[] = {
      {{440, 400, 100, 40},
       R"(fail: step 1: "Go" is out of view: its middle (490, 420) lies right of the display, )"
       R"(which is 390 wide; bring it into view first with { "reveal": "Go" } or a "drag")"},
      {{-200, 400, 100, 40},
       R"("Go" is out of view: its middle (-150, 420) lies left of the display)"},
      {{10, 900, 100, 40},
       R"("Go" is out of view: its middle (60, 920) lies below the display, which is 844 high)"},
      {{10, -100, 100, 40}, R"("Go" is out of view: its middle (60, -80) lies above the display)"},
      {{10, 600, 100, 40},
       R"("Go" is out of view: its middle (60, 620) lies under the keyboard, which covers the )"
       R"(display from 544 down)"},
      {{300, 20, 100, 40},
       R"("Go" is covered: at its middle (350, 40) "Close" takes the tap; bring it into view )"
       R"(first with { "reveal": "Go" })"},
  };
  module.controls["Close"] = {330, 20, 40, 40};
  module.onTop = {"Close"};
  for (const Case& c : cases) {
    module.controls["Go"] = c.bounds;
    // Cleared so that the search for "down" sees only this case's actions.
    module.actions.clear();
    EXPECT_EQ(play(R"({ "display": { "keyboard": 300 }, "steps": [ { "tap": "Go" } ] })"), 1);
    EXPECT_THAT(transcript(), HasSubstr(c.message));
    EXPECT_TRUE(actionsFrom("down", 1).empty()) << c.message;
  }
  // In view and uncovered, at the display's very edge.
  module.controls["Go"] = {340, 400, 100, 40};
  // The middle is at 340 + 50 = 390, exactly the display's width, and still counts as in view: the
  // right bound is inclusive.
  EXPECT_EQ(play(R"({ "steps": [ { "tap": "Go" } ] })"), 0) << transcript();
}

TEST_F(RunnerTest, InputCarriesTheClocksTime) {
  // The first six times belong to the drag: down at 0, four moves 16 ms apart, and the up at 64,
  // the same moment as the last move.
  ASSERT_EQ(play(R"({ "steps": [ { "drag": { "from": [0, 0], "to": [0, 64], "ms": 64 } },
                                 { "tapAt": [5, 5] } ] })"),
            0);
  // The moves at their times; the tap after the fake's look at the events, which takes 1 ms, and
  // held for 50.
  EXPECT_EQ(module.pointerTimes, (std::vector<int64_t>{0, 16, 32, 48, 64, 64, 65, 115}));
}

TEST_F(RunnerTest, OnTheScenariosTimeEachFrameWaitsForThePicturesAndIsDrawn) {
  // Otherwise the fake's look at the events would add time of its own, and the clock would not end
  // at exactly 40.
  module.eventsTakeTime = false;
  RunOptions options;
  options.scenarioTime = true;
  ASSERT_EQ(play(R"({ "steps": [ { "wait": 40 } ] })", options), 0);
  EXPECT_EQ(module.nowMs, 40);
  // Waiting 40 ms takes three frames, since 40 is more than two steps of 16. Nine actions are
  // asked for and six come back, so no fourth frame was drawn.
  EXPECT_EQ(actionsFrom("pictures", 9), (std::vector<std::string>{"pictures", "frame", "pictures",
                                                                  "frame", "pictures", "frame"}));
}

TEST_F(RunnerTest, RevealTakesAControlUnderAnotherForOneOutOfView) {
  // The middle of "Send", (60, 420), is within the display but inside "Close", which spans 0 to
  // 200 and 390 to 450. Reveal still drags, and as the fake does not scroll, it runs out of drags.
  module.controls["Send"] = {10, 400, 100, 40};
  module.controls["Close"] = {0, 390, 200, 60};
  module.onTop = {"Close"};
  EXPECT_EQ(play(R"({ "steps": [ { "reveal": "Send" } ] })"), 1);
  EXPECT_THAT(transcript(), HasSubstr("\"Send\" is still out of view after 20 drags: \"Send\" is "
                                      "covered: at its middle (60, 420) \"Close\" takes the tap"));
  EXPECT_FALSE(actionsFrom("down", 1).empty());
}

TEST_F(RunnerTest, RevealDragsAlongTheRowOfAControlBesideTheDisplay) {
  // The middle is (600, 550), right of a display 390 wide, so the drag runs sideways. 40% of 390
  // is 156, half of it on each side of 195: from 273 to 117.
  module.controls["Tile"] = {500, 400, 200, 300};
  EXPECT_EQ(play(R"({ "display": { "width": 390, "height": 844 },
                     "steps": [ { "reveal": "Tile" } ] })"),
            1);
  EXPECT_THAT(transcript(), HasSubstr("\"Tile\" is still out of view after 20 drags"));
  // A drag of 40% of the width from right of the middle to left of it, at the tile's middle.
  EXPECT_THAT(actionsFrom("down", 1), testing::ElementsAre("down 273 550"));
  EXPECT_THAT(actionsFrom("up", 1), testing::ElementsAre("up 117 550"));
}

TEST_F(RunnerTest, RevealDragsAtTheLeftEdgeOnlyWhileTheControlIsOutOfView) {
  module.controls["Near"] = {10, 400, 100, 40};
  module.controls["Far"] = {10, 2000, 100, 40};
  EXPECT_EQ(play(R"({ "display": { "width": 390, "height": 844, "insets": [0, 44, 0, 34] },
                     "steps": [ { "reveal": "Near" } ] })"),
            0);
  EXPECT_TRUE(actionsFrom("down", 1).empty());

  // The fake never scrolls, so the far control stays out of view: every drag goes up from below
  // the middle by at most 40% of the free height, then the step gives up.
  EXPECT_EQ(play(R"({ "display": { "width": 390, "height": 844, "insets": [0, 44, 0, 34] },
                     "steps": [ { "reveal": "Far" } ] })"),
            1);
  EXPECT_THAT(transcript(), HasSubstr("\"Far\" is still out of view after 20 drags"));
  const std::vector<std::string> first = actionsFrom("down", 1);
  // Stops the test here if there was no drag, before first[0] reads an empty list.
  ASSERT_EQ(first.size(), 1u);
  // Free height 766, the middle at 427, a drag of 306.4 centred on it.
  EXPECT_EQ(first[0], "down 1 580.2");
  // Each drag ends in one "up", so counting them counts the drags. The run for "Near" added none,
  // which keeps the total right although both runs share the list.
  EXPECT_EQ(std::count_if(module.actions.begin(), module.actions.end(),
                          [](const std::string& a) { return a.rfind("up ", 0) == 0; }),
            kMaxRevealDrags);
  // The free height is 844 - 44 - 34 = 766 and its middle 44 + 383 = 427; half the drag, 153.2,
  // above that gives 273.8.
  EXPECT_THAT(actionsFrom("up", 1), testing::ElementsAre("up 1 273.8"));

  // A name that no control has is reported as missing, not as out of view.
  EXPECT_EQ(play(R"({ "steps": [ { "reveal": "Nowhere" } ] })"), 1);
  EXPECT_THAT(transcript(), HasSubstr("there is no control named \"Nowhere\" to reveal"));
}

TEST_F(RunnerTest, ShotsAreNamedAfterTheDisplayTheCommandLineGives) {
  RunOptions options;
  options.shots = "/shots";
  options.size = Size{1366, 1024};
  options.ratio = 1;
  // The given size and ratio win over the scenario's 390x844@3. When the scenario turns its
  // display from upright to sideways, the given size turns too, from 1366x1024 to 1024x1366, and
  // the second file name follows.
  ASSERT_EQ(play(R"({
      "display": { "width": 390, "height": 844, "pixelRatio": 3, "insets": [0, 47, 0, 34] },
      "steps": [ { "shot": "first" },
                 { "display": { "width": 844, "height": 390, "insets": [47, 0, 47, 21] } },
                 { "shot": "turned" } ] })",
                 options),
            0);
  EXPECT_EQ(module.actions,
            (std::vector<std::string>{"display 1366x1024@1", "grab /shots/first-1366x1024.png",
                                      "display 1024x1366@1", "grab /shots/turned-1024x1366.png"}));
  EXPECT_EQ(transcript(), "shot: /shots/first-1366x1024.png\nshot: /shots/turned-1024x1366.png\n");
  // The insets still come from the scenario: the left one was 0 before the second "display" step
  // and is 47 after it.
  EXPECT_EQ(module.display.insetLeft, 47);
}

TEST_F(RunnerTest, AShotSaysWhatItShowsAndWhichOfItsTextsDoNotShowWhole) {
  module.tree = std::vector<std::string>{R"(heading "Ready")", R"(button "Restart the game now")"};
  // The fake's lines carry the kind first and then the quoted text; the transcript prints them
  // after the "shows" lines, with a colon behind the kind.
  module.cut = {R"(elided "Restart the game now")", R"(cut "A long heading")"};
  RunOptions options;
  options.shots = "/shots";
  ASSERT_EQ(play(R"({ "steps": [ { "shot": "a" } ] })", options), 0);
  EXPECT_EQ(transcript(),
            "shot: /shots/a-390x844.png\n"
            "shows: heading \"Ready\"\n"
            "shows: button \"Restart the game now\"\n"
            "elided: \"Restart the game now\"\n"
            "cut: \"A long heading\"\n");
}

TEST_F(RunnerTest, ShotsAreSkippedWithoutAFolderAndSaySo) {
  // A skipped shot is no failure, so the same scenario can run with or without a folder.
  ASSERT_EQ(play(R"({ "steps": [ { "shot": "a" } ] })"), 0);
  EXPECT_TRUE(actionsFrom("grab", 1).empty());
  EXPECT_EQ(transcript(), "skip: step 1: shot \"a\": pictures are written only with --shots DIR\n");
}

TEST_F(RunnerTest, AnswersThatStartOneAnotherStopTheRun) {
  module.controls["Ping"] = {0, 0, 10, 10};
  module.callsOnTap["Ping"] = {{"ping", nullptr}};
  // Each tap sends "ping", whose answer taps again, so the run would never end by itself. The
  // limit of 1000 turns it into a failure that names the "on" entry instead of a step.
  EXPECT_EQ(play(R"({ "steps": [ { "tap": "Ping" } ], "on": { "ping": [ { "tap": "Ping" } ] } })"),
            1);
  EXPECT_THAT(transcript(),
              HasSubstr("fail: on \"ping\": the answers started one another 1000 times"));
}

TEST_F(RunnerTest, QuitEndsTheRunAtOnce) {
  module.callsOnPush["/a"] = {{"dismiss", nullptr}};
  // The answer to "dismiss" runs before the steps that are left, so /b is not pushed. Quitting
  // early gives status 0, not a failure.
  EXPECT_EQ(play(R"({ "steps": [ { "push": "/a" }, { "frame": true }, { "push": "/b" } ],
                      "on": { "dismiss": [ { "quit": true } ] } })"),
            0);
  EXPECT_TRUE(actionsFrom("push /b", 1).empty());
}

TEST_F(RunnerTest, AWindowStaysUntilTheModuleSendsDismiss) {
  module.controls["Close"] = {0, 0, 10, 10};
  module.callsOnTap["Close"] = {{"dismiss", nullptr}};
  // The tap comes while the window's loop runs, after the steps are done, and lands inside
  // "Close", which then sends "dismiss". As the scenario has no answer for it, the runner quits.
  module.userTapsInLoop = {{5, 5}};
  RunOptions options;
  options.windowed = true;
  ASSERT_EQ(play(R"({ "steps": [ { "push": "/notice" } ] })", options), 0);
  EXPECT_EQ(actionsFrom("run", 4), (std::vector<std::string>{"run", "down 5 5", "up 5 5", "quit"}));

  // With an answer of its own for "dismiss", the scenario decides; here it goes on.
  ASSERT_EQ(play(R"({ "steps": [], "on": { "dismiss": [ { "push": "/options" } ] } })", options),
            0);
  // The run ends in "closed" right after the push, with no "quit" in between: an answer for
  // "dismiss" takes the place of the default quit, even one that does not quit itself.
  EXPECT_EQ(module.actions.back(), "closed");
  EXPECT_EQ(module.actions[module.actions.size() - 2], "push /options");
}

TEST_F(RunnerTest, TypedTextAndLogLinesGoThrough) {
  // In the raw string \b is JSON's escape, which the parser turns into a single backspace
  // character, the same one that "\b" means in the expected list.
  ASSERT_EQ(play(R"({ "steps": [ { "type": "a@b.c" }, { "type": "\b" } ] })"), 0);
  EXPECT_EQ(actionsFrom("type", 2), (std::vector<std::string>{"type a@b.c", "type \b"}));
  // Works after play has returned because the fixture keeps the runner until the next play or the
  // end of the test.
  onLog("ui error: no handler");
  EXPECT_EQ(transcript(), "log: ui error: no handler\n");
}

}  // namespace
}  // namespace preview
