// The channel seen from a native host: state requests, state maps, dispatch and its failures.
#include "bridge/host.h"

#include <gtest/gtest.h>

#include "testing/test_host.h"

namespace sdkui::testing {
namespace {

constexpr const char* kCallError = "sdkui Call Error: ";

// A host with a loading screen on top, its state request already answered.
class LoadingScreenTest : public ::testing::Test {
 protected:
  // "loading..." is the field's initial text, drawn before the host has sent any state. The
  // request is taken last, so that a test can expect an empty list of calls.
  void SetUp() override {
    ASSERT_EQ(host.startStatus(), SDKUI_OK);
    ASSERT_EQ(host.push("/loading"), SDKUI_OK);
    ASSERT_TRUE(host.waitForCall("requestinitialstate"));
    ASSERT_TRUE(host.waitUntil([&] { return host.sees("loading..."); }));
    host.takeCalls();
  }

  TestHost host;
};

TEST_F(LoadingScreenTest, AStatusIsDrawnOnTheNextFrameAndAnsweredWithNull) {
  const Envelope reply = host.sendState("LoadingScreen", {{"status", "almost there"}});
  EXPECT_EQ(reply, Envelope::success({})) << describe(reply);
  ASSERT_TRUE(host.waitFrame());
  EXPECT_TRUE(host.sees("almost there"));
  EXPECT_FALSE(host.sees("loading..."));
  // Taking a state makes the screen ask for nothing again.
  EXPECT_TRUE(host.calls().empty());
}

// A name must match the screen's type and the method exactly, letter case included, and the type
// must be one that is on screen. The reply is the same success as for a state that was taken, so
// the host cannot tell a misspelt name from it.
TEST_F(LoadingScreenTest, CallsThatReachNoHandlerAreAnsweredWithNullAndChangeNothing) {
  const char* const names[] = {
      "setState",
      "LoadingScreen",
      "LoadingScreen.setState.x",
      "LegalScreen.setState",
      "LoadingScreen.requestinitialstate",
      "loadingscreen.setState",
      ".setState",
      "LoadingScreen.",
      "",
  };
  for (const char* name : names) {
    SCOPED_TRACE(name);
    // This argument would change the status if any of the names were accepted.
    const Envelope reply = host.send(name, Value(ValueMap{{Value("status"), Value("changed")}}));
    EXPECT_EQ(reply, Envelope::success({})) << describe(reply);
  }
  host.waitFrame();
  EXPECT_TRUE(host.sees("loading..."));
  EXPECT_FALSE(host.sees("changed"));
  EXPECT_EQ(host.moduleLogLines(), 0);
}

// The first two states are maps with a wrong value under "status"; in the other three the argument
// is not a map at all. Both kinds end the same way: success to the host, one line in the log and
// the old text on the screen.
TEST_F(LoadingScreenTest, AStateOfTheWrongTypeIsLoggedOnceAndLeavesTheScreen) {
  const Value wrongStates[] = {
      Value(ValueMap{{Value("status"), Value(5)}}),
      Value(ValueMap{{Value("status"), Value(ValueList{Value("a")})}}),
      Value(ValueList{Value("status"), Value("changed")}),
      Value("changed"),
      Value(),
  };
  for (const Value& state : wrongStates) {
    SCOPED_TRACE(std::string(state.kindName()));
    // Cleared for each state, so that the counts below are per call and not a running total.
    host.clearLog();
    EXPECT_EQ(host.send("LoadingScreen.setState", state), Envelope::success({}));
    EXPECT_EQ(host.countLog(kCallError), 1);
    // Together with the count above, this means that the call error is the only line written.
    EXPECT_EQ(host.moduleLogLines(), 1);
  }
  host.waitFrame();
  EXPECT_TRUE(host.sees("loading..."));
}

TEST_F(LoadingScreenTest, AbsentOrNullStatusKeepsTheTextAndOtherKeysAreIgnored) {
  // Differs from the initial "loading...", so that a kept text can be told from one set back to
  // its start.
  host.sendState("LoadingScreen", {{"status", "first"}});
  EXPECT_EQ(host.sendState("LoadingScreen", {{"status", nullptr}, {"other", 3}}),
            Envelope::success({}));
  // An empty map is a valid state that changes nothing.
  EXPECT_EQ(host.sendState("LoadingScreen", {}), Envelope::success({}));
  host.waitFrame();
  EXPECT_TRUE(host.sees("first"));
  EXPECT_EQ(host.moduleLogLines(), 0);
}

TEST_F(LoadingScreenTest, MalformedBytesAreRefusedWithAnErrorEnvelope) {
  const Bytes malformed[] = {
      {},                                        // nothing
      {7, 5, 'a'},                               // name cut short
      {3, 1, 0, 0, 0, 0},                        // name is not a text
      {7, 1, 'a', 0, 0},                         // bytes after the argument
      {7, 1, 'a', 13, 255, 255, 255, 255, 255},  // a map larger than the message
  };
  for (const Bytes& bytes : malformed) {
    // Raw bytes go past the encoder. Unlike an unknown name, which is answered with success, a
    // message that cannot be read gets an error the host can see.
    const Envelope reply = host.sendBytes(bytes);
    EXPECT_EQ(reply.kind, Envelope::Kind::kError) << describe(reply);
    EXPECT_EQ(reply.errorCode, "malformed");
  }
  // Another channel has no handler in the module.
  int status = SDKUI_E_STATE;
  const Envelope other =
      host.sendBytes(encodeMethodCall("LoadingScreen.setState"), "other", &status);
  EXPECT_EQ(status, SDKUI_OK);
  EXPECT_EQ(other.kind, Envelope::Kind::kNotHandled);
  host.waitFrame();
  EXPECT_TRUE(host.sees("loading..."));
}

TEST(HostStateTest, AStateMapAsTheReplyToTheRequestIsIgnored) {
  TestHost host;
  // Set before the push, because the push is what sets off the request.
  host.answer("requestinitialstate",
              Envelope::success(Value(ValueMap{{Value("status"), Value("from the reply")}})));
  host.push("/loading");
  ASSERT_TRUE(host.waitForCall("requestinitialstate"));
  ASSERT_TRUE(host.waitUntil([&] { return host.sees("loading..."); }));
  // One more frame, so that a text taken from the reply would have had time to show.
  host.waitFrame();
  EXPECT_FALSE(host.sees("from the reply"));
}

// Both screens register under the same type name, so a state map cannot say which it is meant for,
// and the newer one gets it.
TEST(HostStateTest, TheNewerOfTwoScreensOfOneTypeTakesTheStateUntilItGoes) {
  TestHost host;
  host.push("/loading");
  host.push("/loading");
  // One request from each screen, which shows that both exist before the state is sent.
  ASSERT_TRUE(host.waitUntil([&] { return host.calls().size() == 2; }));
  for (const RecordedCall& call : host.takeCalls()) {
    EXPECT_EQ(call.method, "requestinitialstate");
    EXPECT_EQ(call.argument, Value("LoadingScreen"));
  }
  host.sendState("LoadingScreen", {{"status", "to the second"}});
  ASSERT_TRUE(host.waitUntil([&] { return host.sees("to the second"); }));

  // The second goes first: its registration goes with it, and the first gets nothing more.
  ASSERT_EQ(host.pop(), SDKUI_OK);
  ASSERT_TRUE(host.waitUntil([&] { return !host.sees("to the second"); }));
  // The first screen still has its initial text: the state meant for the second never reached it.
  EXPECT_TRUE(host.sees("loading..."));
  // With no screen registered the state is dropped, yet the reply is still success.
  EXPECT_EQ(host.sendState("LoadingScreen", {{"status", "to nobody"}}), Envelope::success({}));
  host.waitFrame();
  EXPECT_FALSE(host.sees("to nobody"));
  EXPECT_TRUE(host.sees("loading..."));
}

}  // namespace
}  // namespace sdkui::testing
