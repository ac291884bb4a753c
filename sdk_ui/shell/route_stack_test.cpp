// Route names, the initial route, the route stack and C.tiny, through the C interface.
#include "shell/route_stack.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <cmath>
#include <set>
#include <string_view>
#include <vector>

#include "bridge/host.h"
#include "screens/screen_contracts.h"
#include "shell/tiny_flag.h"
#include "testing/test_host.h"
#include "widgets/display_metrics.h"

namespace sdkui::testing {
namespace {

// All routes are pushed onto one module, so each new screen covers those before it and the first
// covers the unknown route.
TEST(RoutesTest, EveryRouteOfTheTableShowsItsOwnScreenWhichAsksForItsState) {
  TestHost host;
  std::set<std::string_view> names;
  std::set<std::string_view> screens;
  for (const ScreenContract* contract : kScreenContracts) {
    SCOPED_TRACE(std::string(contract->route));
    names.insert(contract->route);
    screens.insert(contract->type);
    ASSERT_EQ(host.push(std::string(contract->route).c_str()), SDKUI_OK);
    ASSERT_TRUE(host.waitForCall("requestinitialstate"));
    // Taking the calls empties the list for the next round. Exactly one call therefore means that
    // this screen asked once and that no covered screen asked again.
    const auto calls = host.takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].channel, SDKUI_CHANNEL);
    EXPECT_EQ(calls[0].argument, Value(std::string(contract->type)));
    EXPECT_EQ(Host::callHandlers().count(contract->type), 1u);
    // The screen covers the unknown route underneath once it has faded in.
    EXPECT_TRUE(host.waitUntil([&] { return !host.sees("unknown route"); }));
  }
  // One route per screen: no name or screen twice.
  EXPECT_EQ(names.size(), kScreenContracts.size());
  EXPECT_EQ(screens.size(), kScreenContracts.size());
}

// Case, slashes and spaces all count in the comparison. Each name starts a module of its own as
// the initial route, and an unknown one is still a successful start.
TEST(RoutesTest, NamesOutsideTheTableShowUnknownRouteAndAskForNothing) {
  const char* const names[] = {"/Loading",  "/LOADING", "/loading/", "loading", "//loading",
                               " /loading", "debug",    "",          "/"};
  for (const char* name : names) {
    SCOPED_TRACE(std::string("\"") + name + "\"");
    EXPECT_EQ(contractOfRoute(name), nullptr);
    TestHost::Options options;
    options.initialRoute = name;
    TestHost host(options);
    ASSERT_EQ(host.startStatus(), SDKUI_OK);
    EXPECT_TRUE(host.waitUntil([&] { return host.sees("unknown route"); }));
    // One more round of events gives a late call the chance to arrive before the list is found
    // empty.
    host.processEvents();
    EXPECT_TRUE(host.calls().empty());
    EXPECT_TRUE(Host::callHandlers().empty());
  }
}

TEST(RoutesTest, AModuleStartedWithoutARouteShowsUnknownRoute) {
  TestHost host;
  EXPECT_TRUE(host.waitUntil([&] { return host.sees("unknown route"); }));
  host.processEvents();
  EXPECT_TRUE(host.calls().empty());
}

// With the initial route at the bottom, two pushes make three routes: two pops succeed and the
// third is refused, leaving the unknown route in view.
TEST(RoutesTest, TheLastRouteIsNeverPoppedAndCoveredRoutesStayRegistered) {
  TestHost host;
  EXPECT_EQ(host.pop(), SDKUI_E_NOT_FOUND);
  host.push("/loading");
  host.push("/notice");
  // The calls are counted without being taken: one request from each of the two screens.
  ASSERT_TRUE(host.waitUntil([&] { return host.calls().size() == 2; }));
  // The loading screen underneath still takes its state while the notice covers it.
  EXPECT_EQ(Host::callHandlers().count("LoadingScreen"), 1u);
  host.sendState("LoadingScreen", {{"status", "underneath"}});
  ASSERT_EQ(host.pop(), SDKUI_OK);
  EXPECT_TRUE(host.waitUntil([&] { return host.sees("underneath"); }));
  // The registration outlives the pop itself, since the popped screen exists until its exit fade
  // ends. Hence the wait.
  EXPECT_TRUE(host.waitUntil([&] { return Host::callHandlers().count("NoticeScreen") == 0; }));
  ASSERT_EQ(host.pop(), SDKUI_OK);
  EXPECT_EQ(host.pop(), SDKUI_E_NOT_FOUND);
  EXPECT_TRUE(host.waitUntil([&] { return host.sees("unknown route"); }));
}

TEST(RoutesTest, APushCrossFadesTheNewScreenInOverTheOldAndAPopDoesTheReverse) {
  TestHost host;
  host.push("/loading");
  // Sent before the second push, while only one loading screen exists, so this text belongs to the
  // lower one.
  host.sendState("LoadingScreen", {{"status", "underneath"}});
  ASSERT_TRUE(
      host.waitUntil([&] { return host.sees("underneath") && !host.sees("unknown route"); }));
  // The same screen type again, but without state: it shows "loading..." and so can be told from
  // the one that shows "underneath".
  host.push("/loading");
  // Both are drawn while the new one fades in; then only the new one is.
  EXPECT_TRUE(host.waitUntil([&] { return host.sees("underneath") && host.sees("loading..."); }));
  EXPECT_TRUE(host.waitUntil([&] { return !host.sees("underneath"); }));
  EXPECT_TRUE(host.sees("loading..."));
  host.pop();
  // The mixed frame lasts only as long as the fade, so it is awaited before the end state is
  // checked.
  EXPECT_TRUE(host.waitUntil([&] { return host.sees("underneath") && host.sees("loading..."); }));
  EXPECT_TRUE(host.waitUntil([&] { return !host.sees("loading..."); }));
  EXPECT_TRUE(host.sees("underneath"));
}

TEST(RoutesTest, ADisplayChangeRebuildsEveryRouteWithTheKeysTakenBeforeAWrongType) {
  TestHost host;
  // On each screen a copy that stops at a wrong type after the heading: the call does not redraw.
  const struct {
    const char* route;
    const char* type;
    const char* wrongKey;
  } screens[] = {{"/options", "OptionsScreen", "dismissable"},
                 {"/notice", "NoticeScreen", "button1"}};
  for (const auto& screen : screens) {
    ASSERT_EQ(host.push(screen.route), SDKUI_OK);
    ASSERT_TRUE(host.waitForCall("requestinitialstate"));
    host.takeCalls();
    // A first, valid heading is drawn, so that a missing redraw after the next call shows as the
    // old text staying in place.
    host.sendState(screen.type, {{"heading", std::string("Before on ") + screen.type}});
    // The 5 is the wrong type for its key. The heading before it is already taken by then, and the
    // caller still gets a success envelope; the error goes to the log alone.
    ASSERT_EQ(host.sendState(screen.type, {{"heading", std::string("Taken on ") + screen.type},
                                           {screen.wrongKey, 5}}),
              Envelope::success({}));
  }
  ASSERT_TRUE(host.waitUntil([&] { return host.sees("Before on NoticeScreen"); }));
  // One logged error for each of the two screens.
  EXPECT_EQ(host.countLog("Call Error"), 2);
  EXPECT_FALSE(host.sees("Taken on NoticeScreen"));
  // A turn rebuilds the shown route and the covered one alike.
  host.setDisplay(844, 390);
  EXPECT_TRUE(host.waitUntil([&] { return host.sees("Taken on NoticeScreen"); }));
  ASSERT_EQ(host.pop(), SDKUI_OK);
  // The options screen was covered during the display change, so the new heading here shows that
  // it was rebuilt out of sight.
  EXPECT_TRUE(host.waitUntil([&] { return host.sees("Taken on OptionsScreen"); }));
  EXPECT_FALSE(host.sees("Before on OptionsScreen"));
}

// The handlers are read through a static function, so they can still be checked once the host is
// gone. Before that, the covered loading screen counts as well as the legal one on top.
TEST(RoutesTest, StoppingRemovesEveryRegistration) {
  {
    TestHost host;
    host.push("/loading");
    host.push("/legal");
    EXPECT_EQ(Host::callHandlers().size(), 2u);
  }
  EXPECT_TRUE(Host::callHandlers().empty());
}

// The limit itself is not tiny: 375 gives false, 374.9 gives true, in either orientation. NAN is
// tried on both sides because std::min treats its two arguments differently when one is not a
// number.
TEST(TinyTest, ShortestSideUnder375IsTiny) {
  struct Case {
    double width, height;
    bool tiny;
  };
  const Case cases[] = {
      {374, 800, true},   {375, 800, false}, {800, 374, true},  {800, 375, false},
      {374.9, 375, true}, {NAN, 300, false}, {300, NAN, false}, {0, 0, true},
  };
  for (const Case& c : cases) EXPECT_EQ(isTinyDisplay(c.width, c.height), c.tiny) << c.width;
}

TEST(TinyTest, EveryRouteBuildAndDisplayChangeSetsTheFlag) {
  TestHost host;
  host.setDisplay(374, 700);
  host.push("/loading");
  EXPECT_TRUE(C::tiny());
  host.setDisplay(375, 700);
  EXPECT_FALSE(C::tiny());
  host.setDisplay(700, 374);
  EXPECT_TRUE(C::tiny());
  // A route build takes the flag from the display, whatever it held before.
  host.setDisplay(375, 375);
  // The flag is set wrong on purpose, with no engine to tell. The push must put it right from the
  // display: 375 by 375 gives false here, 374 by 375 gives true below.
  C::setTiny(true, nullptr);
  host.push("/notice");
  EXPECT_FALSE(C::tiny());
  host.setDisplay(374, 375);
  C::setTiny(false, nullptr);
  host.push("/legal");
  EXPECT_TRUE(C::tiny());
}

// `app` is never built and holds no routes, so the flag can only come from `setDisplay` itself.
TEST(TinyTest, TheFlagIsSetBeforeTheViewsHearOfANewDisplay) {
  TestHost host;  // the application object
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/"));
  QQuickItem root;
  MyWidgetsApp app(engine, root, "debug");
  std::vector<bool> seen;
  // The flag is read inside the signal, not afterwards. Were it set after the metrics, each entry
  // would hold the value of the display before.
  QObject::connect(Display::of(engine), &Display::changed, [&] { seen.push_back(C::tiny()); });
  DisplayMetrics metrics;
  // Each width differs from the one before, since an equal display would return early and send no
  // signal.
  for (const double width : {374.0, 375.0, 300.0}) {
    metrics.width = width;
    app.setDisplay(metrics);
  }
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace sdkui::testing
