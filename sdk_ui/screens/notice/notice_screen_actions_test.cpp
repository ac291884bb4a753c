// What a notice sends: each button its action name, the close cross "dismiss", the spinner
// nothing; and one finger at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/test_host.h"

namespace sdkui::testing {
namespace {

// Each test starts on an open notice that has asked for its state, with no calls recorded, so the
// lists it reads hold only what its own taps sent.
class NoticeActions : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(host.push("/notice"), SDKUI_OK);
    ASSERT_TRUE(host.waitForCall("requestinitialstate"));
    ASSERT_TRUE(host.waitUntil([&] { return !host.sees("unknown route"); }));
    // Drops "requestinitialstate", which would otherwise be the first call in every test's list.
    host.takeCalls();
  }

  // A failed ASSERT leaves only this helper: the failure is recorded and the test goes on.
  void show(const State& state) {
    ASSERT_EQ(host.sendState("NoticeScreen", state), Envelope::success({}));
    ASSERT_TRUE(host.waitFrame());
  }

  // The calls made after a few more frames, so that any call sent has reached the host.
  std::vector<RecordedCall> callsAfterAFewFrames() {
    for (int i = 0; i < 3; ++i) host.waitFrame(200);
    host.processEvents(20);
    return host.takeCalls();
  }

  // Taking the calls empties the record, so each use reports only what was sent since the one
  // before.
  std::vector<std::string> methodsAfterAFewFrames() {
    std::vector<std::string> methods;
    for (const RecordedCall& call : callsAfterAFewFrames()) methods.push_back(call.method);
    return methods;
  }

  // A name that is not on the screen records a failure and gives empty Bounds, so the test goes on
  // without reading an empty optional.
  Bounds bounds(const char* name) {
    const auto found = host.find(name);
    EXPECT_TRUE(found.has_value()) << name;
    return found.value_or(Bounds{});
  }

  TestHost host;
};

using Methods = std::vector<std::string>;

TEST_F(NoticeActions, TheButtonsSendButton1AndButton2UntilTheHostNamesTheirActions) {
  show({{"button1", "Go"}, {"button2", "Stay"}});
  ASSERT_EQ(host.tap("Go"), SDKUI_OK);
  ASSERT_EQ(host.tap("Stay"), SDKUI_OK);
  ASSERT_EQ(host.tap("Go"), SDKUI_OK);
  const auto calls = callsAfterAFewFrames();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].method, "button1");
  EXPECT_EQ(calls[1].method, "button2");
  EXPECT_EQ(calls[2].method, "button1");
  for (const RecordedCall& call : calls) EXPECT_TRUE(call.argument.isNull()) << call.method;

  // This map leaves out the labels and the second action, so those fields keep their values: "Go"
  // now sends "go", while "Stay" still sends its default "button2".
  show({{"button1action", "go"}});
  host.tap("Go");
  host.tap("Stay");
  EXPECT_EQ(methodsAfterAFewFrames(), (Methods{"go", "button2"}));
  show({{"button2action", "stay"}});
  host.tap("Stay");
  EXPECT_EQ(methodsAfterAFewFrames(), Methods{"stay"});
}

TEST_F(NoticeActions, EveryButtonStyleSendsItsActionWithoutAnArgument) {
  const char* const styles[] = {"primary", "error", "issue", "", "Primary", "anything"};
  for (const char* style : styles) {
    SCOPED_TRACE(style);
    // The action carries the style's name because one host serves all the styles: a call left over
    // from the style before would show by its name.
    const std::string action = std::string("tapped ") + style;
    show({{"button1", "First"},
          {"button2", "Second"},
          {"button1style", style},
          {"button2style", style},
          {"button1action", action + " 1"},
          {"button2action", action + " 2"}});
    ASSERT_EQ(host.tap("First"), SDKUI_OK);
    ASSERT_EQ(host.tap("Second"), SDKUI_OK);
    const auto calls = callsAfterAFewFrames();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, action + " 1");
    EXPECT_EQ(calls[1].method, action + " 2");
    EXPECT_TRUE(calls[0].argument.isNull());
    EXPECT_TRUE(calls[1].argument.isNull());
  }
}

TEST_F(NoticeActions, ATapSendsTheActionNameTheFieldHoldsAtTheTimeOfTheTap) {
  show({{"button1", "Go"}});
  // "button1action" is taken before the map stops at "button2action"; nothing is redrawn.
  host.sendState("NoticeScreen", {{"button1action", "taken"}, {"button2action", 9}});
  // tapButton1 reads the field when it runs, so the tap sends "taken" although the map that
  // brought it stopped before a redraw.
  host.tap("Go");
  EXPECT_EQ(methodsAfterAFewFrames(), Methods{"taken"});
}

TEST_F(NoticeActions, TheSpinnerInASlotTakesNoTapsAndLeavesTheOtherSlotAlone) {
  show({{"button1", "Go"}, {"button2", "Wait"}, {"button2style", "loading"}});
  EXPECT_FALSE(host.sees("Wait"));
  // The spinner, 40 high, lies right under the first button: no gap above it.
  const Bounds go = bounds("Go");
  // With a radius of 20 the spinner's centre lies 20 below the button, so this tap lands in its
  // middle.
  ASSERT_EQ(host.tapAt(go.centerX(), go.y + go.height + 20), SDKUI_OK);
  // Only 2 below the button, this would fall into the gap of 10 if the slot had a button's gap;
  // here it already belongs to the spinner.
  ASSERT_EQ(host.tapAt(go.centerX(), go.y + go.height + 2), SDKUI_OK);
  EXPECT_TRUE(callsAfterAFewFrames().empty());
  host.tap("Go");
  EXPECT_EQ(methodsAfterAFewFrames(), Methods{"button1"});

  // The label "Wait" was kept while the spinner hid it, so the style alone brings the button back.
  show({{"button2style", "primary"}});
  host.tap("Wait");
  EXPECT_EQ(methodsAfterAFewFrames(), Methods{"button2"});
}

TEST_F(NoticeActions, TheCloseCrossSendsDismissAndNothingElse) {
  show({{"heading", "Closable"}, {"button1", "Go"}});
  // The flag starts as false, so there is no cross until a map sets it.
  EXPECT_FALSE(host.sees("Close"));
  show({{"dismissable", true}});
  ASSERT_EQ(host.tap("Close"), SDKUI_OK);
  const auto calls = callsAfterAFewFrames();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, "dismiss");
  EXPECT_TRUE(calls[0].argument.isNull());
}

TEST_F(NoticeActions, ASecondFingerWhileOneIsDownIsIgnored) {
  show({{"button1", "Go"}, {"button2", "Stay"}});
  // The bounds are measured once for all three parts of the test; no state is sent in between that
  // could move the buttons.
  const Bounds go = bounds("Go");
  const Bounds stay = bounds("Stay");

  // A second finger on the same button: one press, one action.
  host.pointer(SDKUI_POINTER_DOWN, go.centerX(), go.centerY(), 1);
  host.pointer(SDKUI_POINTER_DOWN, go.centerX() + 20, go.centerY(), 2);
  host.pointer(SDKUI_POINTER_UP, go.centerX() + 20, go.centerY(), 2);
  host.pointer(SDKUI_POINTER_UP, go.centerX(), go.centerY(), 1);
  EXPECT_EQ(methodsAfterAFewFrames(), Methods{"button1"});

  // A second finger that taps the other button while the first is down: only the first counts.
  host.pointer(SDKUI_POINTER_DOWN, go.centerX(), go.centerY(), 1);
  host.waitFrame();
  host.pointer(SDKUI_POINTER_DOWN, stay.centerX(), stay.centerY(), 2);
  host.pointer(SDKUI_POINTER_UP, stay.centerX(), stay.centerY(), 2);
  host.waitFrame();
  // Finger 1 lifts last and completes its own press, which sends "button1"; the whole tap of
  // finger 2 in between must leave no call.
  host.pointer(SDKUI_POINTER_UP, go.centerX(), go.centerY(), 1);
  EXPECT_EQ(methodsAfterAFewFrames(), Methods{"button1"});

  // Once no finger is down, any finger taps.
  host.pointer(SDKUI_POINTER_DOWN, stay.centerX(), stay.centerY(), 2);
  // The finger that was ignored above now sends its action, so being ignored ends with that touch.
  host.pointer(SDKUI_POINTER_UP, stay.centerX(), stay.centerY(), 2);
  EXPECT_EQ(methodsAfterAFewFrames(), Methods{"button2"});
}

}  // namespace
}  // namespace sdkui::testing
