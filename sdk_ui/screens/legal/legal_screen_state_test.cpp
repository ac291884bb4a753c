// The legal agreement seen from the host: its state maps, the tick that only the user sets, and
// the actions that reach the host.
#include "screens/legal/legal_screen_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/test_host.h"

namespace sdkui::testing {
namespace {

constexpr const char* kCallError = "sdkui Call Error: ";
// Also the handle by which the tests find the agreement line on the screen.
constexpr const char* kStatement = "I accept the terms of play and the privacy notice.";
constexpr const char* kNext = "Continue";

// Every key of the screen, each with a text of its own.
State fullState() {
  return {
      {"background", "assets/images/none.png"},
      {"logo", "assets/images/none.png"},
      {"heading", "Welcome aboard"},
      {"subheading", "Please read these first."},
      {"checkbox", kStatement},
      {"next", kNext},
      {"linkheading", "Documents"},
      {"link1", "Terms"},
      {"link1url", "https://example.com/terms"},
      {"link2", "Privacy"},
      {"link2url", "https://example.com/privacy"},
      {"link3", "Licences"},
      {"link3url", "https://example.com/licences"},
  };
}

// A host with a legal screen on top, its state request already answered.
class LegalScreenTest : public ::testing::Test {
 protected:
  // The push makes the screen ask for its state, and the entrance is over once the text of the
  // route beneath is gone, so taps land on a settled screen. The calls are taken last to drop that
  // request; tests that count calls then start from none.
  void SetUp() override {
    ASSERT_EQ(host.push("/legal"), SDKUI_OK);
    ASSERT_TRUE(host.waitForCall("requestinitialstate"));
    ASSERT_TRUE(host.waitUntil([&] { return !host.sees("unknown route"); }));
    host.takeCalls();
  }

  // The host gets success even for a map whose copy fails, so this passes for wrong types too and
  // the caller must look at the log. A failed ASSERT here leaves only this helper, not the test.
  void show(const State& state) {
    ASSERT_EQ(host.sendState("LegalScreen", state), Envelope::success({}));
    ASSERT_TRUE(host.waitFrame());
  }

  // A tap on the statement's words, to the right of the tick box.
  void tapStatement() {
    // Finds the line by kStatement, so it works only while the checkbox text is unchanged.
    const auto line = host.find(kStatement);
    ASSERT_TRUE(line.has_value());
    // For a line at x 40 with width 300 the tap lands at 320, far from the box at the left end.
    ASSERT_EQ(host.tapAt(line->x + line->width - 20, line->centerY()), SDKUI_OK);
    ASSERT_TRUE(host.waitFrame());
  }

  // Taps the control and returns the calls that reached the host since the last take.
  std::vector<RecordedCall> callsAfterTapping(const char* name) {
    // Drops earlier calls, so that what is returned comes from this tap alone.
    host.takeCalls();
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(host.tap(name), SDKUI_OK) << name;
    host.waitFrame();
    return host.takeCalls();
  }

  // Tells whether a tap on Next reaches the host. No call at all gives false; otherwise there must
  // be exactly one "next" without an argument, and anything else fails the test although the
  // answer is still true. It uses up the recorded calls.
  bool nextWorks() {
    const std::vector<RecordedCall> calls = callsAfterTapping(kNext);
    if (calls.empty()) return false;
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front().method, "next");
    EXPECT_EQ(calls.front().argument, Value());
    return true;
  }

  // The fixture is built anew for each test, so no tick, text or call carries over.
  TestHost host;
};

TEST_F(LegalScreenTest, EveryTextOfTheMapIsDrawnAndNoCloseCrossWhateverDismissableSays) {
  State state = fullState();
  // A key this screen does not copy: it adds no cross and, as checked below, no log line.
  state.emplace_back("dismissable", true);
  show(state);
  for (const char* text : {"Welcome aboard", "Please read these first.", kStatement, kNext,
                           "Documents", "Terms", "Privacy", "Licences"}) {
    EXPECT_TRUE(host.sees(text)) << text;
  }
  EXPECT_FALSE(host.sees("Close"));
  // Only the labels are drawn; a url is held for the tap.
  EXPECT_FALSE(host.sees("https://example.com/terms"));
  EXPECT_EQ(host.moduleLogLines(), 0);
}

// The steps run on one screen in order, so each starts from what the earlier ones left. A text is
// matched whole: after the first step "Privacy, revised" is seen and "Privacy" is not. The number
// under "status" is no wrong type here, because this screen never reads that key.
TEST_F(LegalScreenTest, StateMapsChangeOnlyTheKeysTheyHold) {
  show(fullState());
  const struct {
    const char* what;
    State state;
    std::vector<const char*> seen, unseen;
  } steps[] = {
      {"one link's label",
       {{"link2", "Privacy, revised"}},
       {"Privacy, revised", "Terms", kNext},
       {"Privacy"}},
      {"nulls and absent keys",
       {{"heading", nullptr}, {"link1", nullptr}},
       {"Welcome aboard", "Terms"},
       {}},
      {"keys of other screens",
       {{"status", 4}, {"dismissable", "yes"}, {"button1", "X"}},
       {"Welcome aboard"},
       {"X"}},
      {"an empty label hides its link",
       {{"link3", ""}, {"link3url", "https://still.set"}},
       {"Terms"},
       {"Licences"}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    show(step.state);
    for (const char* text : step.seen) EXPECT_TRUE(host.sees(text)) << text;
    for (const char* text : step.unseen) EXPECT_FALSE(host.sees(text)) << text;
  }
  EXPECT_EQ(host.moduleLogLines(), 0);
}

// The copy follows the order in hostStateChange, not that of the map. "next" stands first in this
// map but is copied after "checkbox", so the number 12 keeps it out, while "heading" and
// "subheading" are already in their fields.
TEST_F(LegalScreenTest, AWrongTypeStopsTheCopyThereAndTheTakenKeysShowAtTheNextRedraw) {
  show(fullState());
  // "checkbox" comes after "subheading" and before "next" in the screen's order.
  show({{"next", "Go on"},
        {"heading", "New heading"},
        {"subheading", "New explanation"},
        {"checkbox", 12},
        {"link1", "New terms"}});
  // The log is the only sign of the failure, as the reply was success.
  EXPECT_EQ(host.countLog(kCallError), 1);
  // Nothing is redrawn by the failed copy.
  EXPECT_TRUE(host.sees("Welcome aboard"));
  // The field already holds the new heading, but the drawn text is still the old one.
  EXPECT_FALSE(host.sees("New heading"));
  EXPECT_TRUE(host.sees(kStatement));

  // A tick redraws the screen: the keys before the wrong one were taken, the later ones not.
  tapStatement();
  // All the properties share the stateChanged signal, so flipping the tick makes the screen read
  // every text again, the pending ones included.
  EXPECT_TRUE(host.sees("New heading"));
  EXPECT_TRUE(host.sees("New explanation"));
  EXPECT_TRUE(host.sees(kNext));
  EXPECT_FALSE(host.sees("Go on"));
  EXPECT_TRUE(host.sees("Terms"));
  EXPECT_FALSE(host.sees("New terms"));
}

TEST_F(LegalScreenTest, NextWorksOnlyWhileTheStatementIsTicked) {
  show(fullState());
  // The box starts unticked, so the tap sends nothing.
  EXPECT_FALSE(nextWorks());
  tapStatement();
  EXPECT_TRUE(nextWorks());
  // Every tap on Next sends again.
  EXPECT_TRUE(nextWorks());
  tapStatement();
  EXPECT_FALSE(nextWorks());
  // The square is part of the same tap target.
  const auto line = host.find(kStatement);
  ASSERT_TRUE(line.has_value());
  // 11 from the left edge is inside the square, where tapStatement taps near the right edge.
  ASSERT_EQ(host.tapAt(line->x + 11, line->centerY()), SDKUI_OK);
  ASSERT_TRUE(host.waitFrame());
  EXPECT_TRUE(nextWorks());
  // The host hears nothing of the ticks themselves.
  host.takeCalls();
  // Two flips leave the box as it was; neither makes a call, since flipTick only emits a signal.
  tapStatement();
  tapStatement();
  EXPECT_TRUE(host.calls().empty());
}

TEST_F(LegalScreenTest, StateMapsLeaveTheTickAsTheUserSetIt) {
  show(fullState());
  tapStatement();
  // "ticked" is not among the copied keys, so false has no effect. The new checkbox text means
  // that tapStatement would no longer find the line, hence the tap by hand below.
  show({{"heading", "Changed while ticked"}, {"ticked", false}, {"checkbox", "Agreed, again"}});
  EXPECT_TRUE(host.sees("Changed while ticked"));
  EXPECT_TRUE(nextWorks());
  // And a map cannot tick it either.
  const auto line = host.find("Agreed, again");
  ASSERT_TRUE(line.has_value());
  // Unticks the box, so that the map with true has something it could change.
  ASSERT_EQ(host.tapAt(line->x + line->width - 20, line->centerY()), SDKUI_OK);
  ASSERT_TRUE(host.waitFrame());
  show({{"ticked", true}});
  EXPECT_FALSE(nextWorks());
}

TEST_F(LegalScreenTest, EachLinkSendsItsUrlAsHeldWhenTapped) {
  show(fullState());
  // The url comes without its label: the link keeps its text, and the tap must send the newer url
  // and not the one from the full map.
  show({{"link3url", "https://example.com/licences/v2"}});
  const struct {
    const char* label;
    const char* url;
  } links[] = {
      {"Terms", "https://example.com/terms"},
      {"Privacy", "https://example.com/privacy"},
      {"Licences", "https://example.com/licences/v2"},
  };
  for (const auto& link : links) {
    SCOPED_TRACE(link.label);
    const std::vector<RecordedCall> calls = callsAfterTapping(link.label);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front().method, "urltap");
    EXPECT_EQ(calls.front().argument, Value(link.url));
  }
}

// The label alone decides whether a link shows, so this one can still be tapped, and tapLink sends
// the url without looking at its content.
TEST_F(LegalScreenTest, ALinkWithAnEmptyUrlSendsAnEmptyText) {
  show(fullState());
  show({{"link2url", ""}});
  const std::vector<RecordedCall> calls = callsAfterTapping("Privacy");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls.front().method, "urltap");
  EXPECT_EQ(calls.front().argument, Value(""));
}

// A call that the host leaves unhandled is still recorded, so nextWorks stays true. The failure
// shows in the log and takes away neither the tick nor the texts.
TEST_F(LegalScreenTest, AFailedActionIsLoggedAndChangesNothing) {
  host.leaveUnhandled("urltap");
  host.leaveUnhandled("next");
  show(fullState());
  tapStatement();
  host.clearLog();
  callsAfterTapping("Terms");
  EXPECT_TRUE(nextWorks());
  // One error for the link and one for Next. It is counted before the last tap on Next, which
  // sends another call.
  EXPECT_EQ(host.countLog("sdkui error: "), 2);
  EXPECT_TRUE(host.sees("Welcome aboard"));
  EXPECT_TRUE(nextWorks());
}

TEST(LegalScreenLifeTest, ANewLegalScreenStartsUnticked) {
  TestHost host;
  host.push("/legal");
  ASSERT_TRUE(host.waitForCall("requestinitialstate"));
  host.sendState("LegalScreen", fullState());
  ASSERT_TRUE(host.waitUntil([&] { return host.sees(kStatement); }));
  const auto line = host.find(kStatement);
  ASSERT_TRUE(line.has_value());
  // Ticks the first screen, so that a tick that outlived it would show up below.
  host.tapAt(line->x + 11, line->centerY());
  host.waitFrame();

  ASSERT_EQ(host.pop(), SDKUI_OK);
  ASSERT_TRUE(host.waitUntil([&] { return !host.sees(kStatement); }));
  host.push("/legal");
  // The first screen's request was never taken from the list, so the second call is the new screen
  // asking for its state.
  ASSERT_TRUE(host.waitUntil([&] { return host.calls().size() >= 2; }));
  host.sendState("LegalScreen", fullState());
  ASSERT_TRUE(host.waitUntil([&] { return host.sees(kNext) && !host.sees("unknown route"); }));
  host.takeCalls();
  host.tap(kNext);
  host.waitFrame();
  // Both screens got the same state map, so silence here means that the new one began with its own
  // unticked box.
  EXPECT_TRUE(host.calls().empty());
}

}  // namespace
}  // namespace sdkui::testing
