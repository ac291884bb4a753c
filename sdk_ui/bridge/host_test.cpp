// The registry and HostState at the level of C++ objects: which instance owns a screen type, a
// copy that stops at a bad key, and outgoing calls that fail.
#include "bridge/host.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "testing/test_host.h"

namespace sdkui::testing {
namespace {

// A screen with two keys, and its state, counting its redraws.
inline constexpr StateKey kTwoKeys[] = {textKey("first", "a text"),
                                        flagKey("second", "a truth value")};
// HostState keeps a reference to its contract, so this one lives at namespace scope and outlasts
// the states made from it.
inline constexpr ScreenContract kTwoKeyScreen{.type = "TwoKeyScreen", .keys = kTwoKeys};

class TwoKeyState : public HostState {
 public:
  TwoKeyState() : HostState(kTwoKeyScreen, nullptr) {
    // Counts signals, not calls: a state call whose copy throws adds nothing here.
    QObject::connect(this, &HostState::stateChanged, [this] { ++redraws; });
  }
  QString first;
  bool second = false;
  int redraws = 0;

 protected:
  // The order matters to the tests: "first" is stored before a bad "second" can throw.
  void hostStateChange(const StateMap& map) override {
    map.copyText("first", first);
    map.copyFlag("second", second);
  }
};

// Gives each test its own TestHost, with shortcuts to the registry entry of TwoKeyScreen.
class RegistryTest : public ::testing::Test {
 protected:
  Envelope sendState(const State& state) { return host.sendState("TwoKeyScreen", state); }
  // at() throws when the type has no entry, so this is for tests that expect one.
  std::string owner() const { return Host::callHandlers().at("TwoKeyScreen").ownerId; }
  bool registered() const { return Host::callHandlers().count("TwoKeyScreen") == 1; }

  TestHost host;
};

// Ids come from a counter shared by the whole process, so they are compared with each other and
// with the counter, not with fixed numbers. The owner is the second state, which registered last.
TEST_F(RegistryTest, EachStateTakesAFreshIdAndAsksForItsState) {
  auto a = std::make_unique<TwoKeyState>();
  auto b = std::make_unique<TwoKeyState>();
  EXPECT_EQ(b->instanceId(), a->instanceId() + 1);
  EXPECT_EQ(b->instanceId(), HostState::counter());
  EXPECT_EQ(owner(), std::to_string(b->instanceId()));
  // Two states make two requests; the wait keeps the loop below from passing on an empty list of
  // calls.
  ASSERT_TRUE(host.waitUntil([&] { return host.calls().size() == 2; }));
  for (const RecordedCall& call : host.calls()) {
    EXPECT_EQ(call.method, "requestinitialstate");
    EXPECT_EQ(call.argument, Value("TwoKeyScreen"));
  }
}

// The older state's destructor passes an id that the newer registration has already replaced, so
// the entry stays and the newer state still gets its text.
TEST_F(RegistryTest, OlderGoesFirstAndTheNewerKeepsReceiving) {
  auto older = std::make_unique<TwoKeyState>();
  auto newer = std::make_unique<TwoKeyState>();
  older.reset();
  ASSERT_TRUE(registered());
  EXPECT_EQ(sendState({{"first", "to newer"}}), Envelope::success({}));
  EXPECT_EQ(newer->first, "to newer");
}

// The newer state overwrote the older one's handler, so removing its entry does not bring the
// older one back. The call still succeeds, because dispatch answers null for a type without an
// entry.
TEST_F(RegistryTest, NewerGoesFirstAndNeitherReceivesMore) {
  auto older = std::make_unique<TwoKeyState>();
  auto newer = std::make_unique<TwoKeyState>();
  newer.reset();
  EXPECT_FALSE(registered());
  EXPECT_EQ(sendState({{"first", "lost"}}), Envelope::success({}));
  EXPECT_EQ(older->first, "");
  // Removing with an id that does not own the entry leaves it.
  auto latest = std::make_unique<TwoKeyState>();
  Host::removeCallHandlers("TwoKeyScreen", std::to_string(older->instanceId()));
  EXPECT_TRUE(registered());
}

// A text under "second" makes copyFlag throw after "first" is stored. Dispatch logs the error and
// returns null, so the host sees a success although the redraw count stays 0.
TEST_F(RegistryTest, ACopyThatFailsAtAKeyKeepsTheKeysBeforeItAndDoesNotRedraw) {
  TwoKeyState state;
  EXPECT_EQ(sendState({{"first", "taken"}, {"second", "not a flag"}}), Envelope::success({}));
  EXPECT_EQ(state.first, "taken");
  EXPECT_FALSE(state.second);
  EXPECT_EQ(state.redraws, 0);
  EXPECT_EQ(host.countLog("sdkui Call Error: "), 1);
  EXPECT_NE(host.logLines().back().find("\"second\""), std::string::npos);

  // An absent "first" keeps its value, and a key that the contract does not have does not stop the
  // copy: the flag is taken and one redraw follows.
  EXPECT_EQ(sendState({{"second", true}, {"ignored", 1}}), Envelope::success({}));
  EXPECT_TRUE(state.second);
  EXPECT_EQ(state.redraws, 1);
}

// Of the 300 unknown keys, unknown0 to unknown255 fill the 256 places, unknown256 brings the
// closing line, and the last 43 are silent.
TEST_F(RegistryTest, IgnoredKeysAreSaidUpToABoundAndThenOneLineSaysTheRestAreNot) {
  TwoKeyState state;
  State keys{{"first", "taken"}};
  for (int i = 0; i < 300; ++i) keys.emplace_back("unknown" + std::to_string(i), i);
  // Twice: a key said before is not said again, and one past the bound never is.
  for (int round = 0; round < 2; ++round) EXPECT_EQ(sendState(keys), Envelope::success({}));
  EXPECT_EQ(state.first, "taken");
  std::vector<std::string> said;
  for (const std::string& line : host.logLines()) {
    if (line.find("ignored the key") != std::string::npos) said.push_back(line);
  }
  // The first and last lines show that the keys are reported in the order they were sent.
  ASSERT_EQ(said.size(), 256u);
  EXPECT_EQ(said.front(),
            "TwoKeyScreen: ignored the key \"unknown0\", which is not one of its keys");
  EXPECT_NE(said.back().find("\"unknown255\""), std::string::npos) << said.back();
  EXPECT_EQ(host.countLog("sdkui: further keys that the screens do not have are ignored without a "
                          "line while the module runs"),
            1);
}

// A screen whose one key is a list of at most five identifiers, and its state.
inline constexpr qsizetype kMostGames = 5;
// The bound in the contract is the same constant that the copy uses.
inline constexpr StateKey kListKeys[] = {listKey("games", kMostGames, "identifiers")};
inline constexpr ScreenContract kListScreen{.type = "ListScreen", .keys = kListKeys};

class ListState : public HostState {
 public:
  ListState() : HostState(kListScreen, nullptr) {}
  QStringList games;

 protected:
  void hostStateChange(const StateMap& map) override { map.copyList("games", games, kMostGames); }
};

// Checks that n commas give n + 1 pieces up to the bound, with spaces, empty pieces and duplicates
// kept.
TEST_F(RegistryTest, AListKeyIsCutAtEveryCommaAndKeptAsItIs) {
  const struct {
    const char* games;
    QStringList identifiers;
  } cases[] = {
      {"skyharbor,dunecrawler,mossgrove", {"skyharbor", "dunecrawler", "mossgrove"}},
      {"", {""}},
      {"skyharbor", {"skyharbor"}},
      {"skyharbor, dunecrawler", {"skyharbor", " dunecrawler"}},
      {" skyharbor ,mossgrove ", {" skyharbor ", "mossgrove "}},
      {",,", {"", "", ""}},
      {"a,,b,", {"a", "", "b", ""}},
      {"mossgrove,mossgrove", {"mossgrove", "mossgrove"}},
  };
  // One state serves all the cases, so each call must replace the list that the one before left.
  ListState state;
  for (const auto& c : cases) {
    EXPECT_EQ(host.sendState("ListScreen", {{"games", c.games}}), Envelope::success({}));
    EXPECT_EQ(state.games, c.identifiers) << c.games;
  }
  // The most identifiers, and more: the first ones only, and the rest is not cut up.
  const struct {
    // A std::string, because the last case is built at run time: 1,048,576 commas, which uncut
    // would be 1,048,577 empty pieces and here give five.
    std::string games;
    QStringList identifiers;
  } bound[] = {
      {"a,b,c,d,e", {"a", "b", "c", "d", "e"}},
      {"a,b,c,d,e,f", {"a", "b", "c", "d", "e"}},
      {"a,b,c,d,e,", {"a", "b", "c", "d", "e"}},
      {std::string(1 << 20, ','), QStringList(kMostGames, QString())},
  };
  for (const auto& c : bound) {
    EXPECT_EQ(host.sendState("ListScreen", {{"games", c.games}}), Envelope::success({}));
    // Only the first 20 characters are printed, so that a failure in the last case does not write
    // a megabyte.
    EXPECT_EQ(state.games, c.identifiers) << c.games.substr(0, 20);
  }
  // Sets a known list again, so that the two calls below have something to lose.
  host.sendState("ListScreen", {{"games", cases[std::size(cases) - 1].games}});
  // Null keeps the list; another type stops the copy.
  host.sendState("ListScreen", {{"games", nullptr}});
  // The number throws before the field is touched, and dispatch turns that into a null answer.
  host.sendState("ListScreen", {{"games", 3}});
  EXPECT_EQ(state.games, cases[std::size(cases) - 1].identifiers);
}

// Uses the registry directly, without a state, so the owner ids are plain texts chosen here.
TEST_F(RegistryTest, SetCallHandlerReplacesTheHandlerAndOwner) {
  int calls = 0;
  // The result tells which handler ran: this one would give 1, the second gives 0 + 10 = 10.
  Host::setCallHandler("Other", "1", [&](const MethodCall&) { return Value(++calls); });
  Host::setCallHandler("Other", "2", [&](const MethodCall&) { return Value(calls += 10); });
  EXPECT_EQ(Host::dispatch({"Other.setState", Value()}), Value(10));
  // "1" lost the entry to "2", so this removal does nothing and the next one takes effect.
  Host::removeCallHandlers("Other", "1");
  EXPECT_EQ(Host::callHandlers().count("Other"), 1u);
  Host::removeCallHandlers("Other", "2");
  EXPECT_EQ(Host::callHandlers().count("Other"), 0u);
}

// The thrown int reaches the catch-all and the runtime_error the branch for standard exceptions.
// Both write the same prefix, hence two lines, of which one ends in "broken".
TEST_F(RegistryTest, AHandlerThatThrowsAnythingIsLoggedAndAnsweredWithNull) {
  host.clearLog();
  Host::setCallHandler("Other", "1", [](const MethodCall&) -> Value { throw 7; });
  EXPECT_EQ(Host::dispatch({"Other.setState", Value()}), Value());
  Host::setCallHandler("Other", "1",
                       [](const MethodCall&) -> Value { throw std::runtime_error("broken"); });
  EXPECT_EQ(Host::dispatch({"Other.setState", Value()}), Value());
  // The handlers belong to no state, so no destructor would take this entry out of the
  // process-wide registry.
  Host::removeCallHandlers("Other", "1");
  EXPECT_EQ(host.countLog("sdkui Call Error: "), 2);
  EXPECT_EQ(host.countLog("sdkui Call Error: broken"), 1);
}

TEST_F(RegistryTest, FailedActionsLogOnceAndCompleteWithNull) {
  TwoKeyState state;
  host.leaveUnhandled("unhandledaction");
  host.answer("erroraction", Envelope::error("E7", std::string("the host said no")));
  host.answer("okaction", Envelope::success(Value("result")));
  // Cleared after the setup, so that the counts below are about the three actions.
  host.clearLog();

  std::vector<Value> results;
  auto collect = [&](const Value& v) { results.push_back(v); };
  state.invoke("unhandledaction", Value(), collect);
  state.invoke("erroraction", Value(ValueList{Value("a")}), collect);
  state.invoke("okaction", Value("x"), collect);
  ASSERT_TRUE(host.waitUntil([&] { return results.size() == 3; }));
  // The results are compared in the order of the calls: null for the unhandled one and for the
  // error, then the host's value.
  EXPECT_EQ(results, (std::vector<Value>{Value(), Value(), Value("result")}));
  EXPECT_EQ(host.countLog("sdkui error: "), 2);
  // The total equals the number of error lines, so the action that succeeded wrote nothing.
  EXPECT_EQ(host.moduleLogLines(), 2);
  EXPECT_EQ(host.calls().back().argument, Value("x"));
}

// Host::dismiss does not go through invoke, so its failure is worded as uncaught and not as an
// action error.
TEST_F(RegistryTest, DismissSendsNullAndItsFailureIsOnlyReported) {
  host.leaveUnhandled("dismiss");
  Host::dismiss();
  const auto dismiss = host.waitForCall("dismiss");
  ASSERT_TRUE(dismiss);
  EXPECT_TRUE(dismiss->argument.isNull());
  // Seeing the call does not mean that its reply has been handled, so pending events run before
  // the log is counted.
  host.processEvents();
  EXPECT_EQ(host.countLog("uncaught failure of dismiss"), 1);
  EXPECT_EQ(host.countLog("sdkui error: "), 0);
}

// With no message handler on the host's side each call fails, yet each completion must still run,
// with null.
TEST(NoHandlerHostTest, EveryInvokeLogsOneErrorAndYieldsNull) {
  TestHost::Options options;
  options.installMessageHandler = false;
  TestHost host(options);
  TwoKeyState state;
  std::vector<Value> results;
  // "dismiss" is sent through invoke here, so it counts among the three action errors, unlike a
  // call of Host::dismiss.
  for (const char* action : {"next", "urltap", "dismiss"}) {
    state.invoke(action, Value("x"), [&](const Value& v) { results.push_back(v); });
  }
  ASSERT_TRUE(host.waitUntil([&] { return results.size() == 3; }));
  EXPECT_EQ(results, (std::vector<Value>(3, Value())));
  EXPECT_EQ(host.countLog("sdkui error: "), 3);
  // The state request fails too, but it is nobody's to handle: reported, not as an action error.
  EXPECT_EQ(host.countLog("uncaught failure of requestinitialstate"), 1);
}

}  // namespace
}  // namespace sdkui::testing
