// The hosts' builders of <sdkui/sdkui_screens.hpp>: every member of every screen's struct, set and
// sent, is found in the pushed screen's state under its key; a struct sends only the members that
// are set; the fixed action names and the values of the screen's calls read by name. The Java
// builders' state maps, written by the Java test, go the same way (JavaBuilders, run by CTest
// after it).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QVariant>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sdkui/sdkui_screens.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>

#include "bridge/host.h"
#include "screens/screen_contracts.h"
#include "testing/test_host.h"

namespace sdkui::testing {
namespace {

// The state object of the newest pushed screen of `type`.
QObject* screenStateOf(std::string_view type) {
  QObject* found = nullptr;
  const std::function<void(QQuickItem&)> visit = [&](QQuickItem& item) {
    if (auto* state = qobject_cast<HostState*>(item.property("screenState").value<QObject*>());
        state != nullptr && state->typeName() == type) {
      found = state;
    }
    for (QQuickItem* child : item.childItems()) visit(*child);
  };
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (auto* quick = qobject_cast<QQuickWindow*>(window)) visit(*quick->contentItem());
  }
  return found;
}

// What a key holds after `value` was sent: a list key holds the text's pieces.
QVariant heldFor(const StateKey& key, const Value& value) {
  if (const auto* flag = value.as<bool>()) return *flag;
  const QString text = QString::fromStdString(*value.as<std::string>());
  return key.use == KeyUse::kList ? QVariant(text.split(u',')) : QVariant(text);
}

// Every key of `screen` holds what `state` sent for it; `state` names each key once.
void expectHeld(const ScreenContract& screen, const Value& state, QObject& held) {
  const auto* pairs = state.as<ValueMap>();
  ASSERT_NE(pairs, nullptr);
  EXPECT_EQ(pairs->size(), screen.keys.size()) << "a key was not sent";
  for (const StateKey& key : screen.keys) {
    SCOPED_TRACE(std::string(key.name));
    const Value* sent = state.find(key.name);
    ASSERT_NE(sent, nullptr) << "not sent";
    EXPECT_EQ(held.property(std::string(key.name).c_str()), heldFor(key, *sent));
  }
}

// A host with the screen of `route` pushed and faded in, its state asked for.
class PushedScreen {
 public:
  explicit PushedScreen(std::string_view route, const TestHost::Options& options = {})
      : host(options) {
    EXPECT_EQ(host.push(std::string(route).c_str()), SDKUI_OK);
    EXPECT_TRUE(host.waitForCall(screens::kRequestInitialState));
    EXPECT_TRUE(host.waitUntil([&] { return !host.sees("unknown route"); }));
  }
  TestHost host;
};

// A member's value in round `round` (0 or 1): each text names its key and round, and each truth
// value differs from the round before.
template <class Screen>
Screen everyMemberSet(int round) {
  Screen screen;
  Screen::forEachKey([&](std::string_view key, auto member) {
    using Member = std::remove_reference_t<decltype(screen.*member)>;
    if constexpr (std::is_same_v<Member, std::optional<bool>>) {
      screen.*member = round == 1;
    } else {
      screen.*member = std::string(round == 0 ? "first " : "second ") + std::string(key) + ",x";
    }
  });
  return screen;
}

template <class Screen>
void expectEveryMemberReachesTheState() {
  SCOPED_TRACE(std::string(Screen::kType));
  const ScreenContract* screen = contractOfType(Screen::kType);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->route, Screen::kRoute);
  PushedScreen pushed(Screen::kRoute);
  for (int round = 0; round < 2; ++round) {
    const Screen sent = everyMemberSet<Screen>(round);
    std::optional<Envelope> reply;
    EXPECT_EQ(pushed.host.ui().sendState(sent, [&](const Envelope& r) { reply = r; }), SDKUI_OK);
    EXPECT_EQ(reply, Envelope::success({}));
    QObject* held = screenStateOf(Screen::kType);
    ASSERT_NE(held, nullptr);
    expectHeld(*screen, sent.state(), *held);
  }
  EXPECT_EQ(pushed.host.countLog("ignored the key"), 0);
}

TEST(CppBuilders, EveryMemberOfEveryScreenReachesItsStateUnderItsKey) {
  std::apply([](auto... screens) { (expectEveryMemberReachesTheState<decltype(screens)>(), ...); },
             screens::AllScreens{});
  EXPECT_EQ(std::tuple_size_v<screens::AllScreens>, kScreenContracts.size());
}

TEST(CppBuilders, AStructSendsTheMembersThatAreSetAndNothingElse) {
  using screens::NoticeScreen;
  EXPECT_EQ(NoticeScreen{}.state(), Value(ValueMap{}));
  EXPECT_EQ(
      (NoticeScreen{.heading = "Update ready", .dismissable = false, .button1 = "Restart"}.state()),
      Value(ValueMap{{Value("heading"), Value("Update ready")},
                     {Value("dismissable"), Value(false)},
                     {Value("button1"), Value("Restart")}}));

  PushedScreen pushed(NoticeScreen::kRoute);
  pushed.host.ui().sendState(everyMemberSet<NoticeScreen>(0));
  pushed.host.ui().sendState(NoticeScreen{.subheading = "Only this"});
  NoticeScreen want = everyMemberSet<NoticeScreen>(0);
  want.subheading = "Only this";
  QObject* held = screenStateOf(NoticeScreen::kType);
  ASSERT_NE(held, nullptr);
  expectHeld(kNoticeContract, want.state(), *held);
}

TEST(CppBuilders, TheScreensCallsReadTheirValuesByName) {
  using screens::LegacyUpgradeRequestScreen;
  using screens::LegalScreen;
  using screens::OtherGamesScreen;
  {
    PushedScreen pushed(OtherGamesScreen::kRoute);
    // The first tile: the row is wider than the display.
    pushed.host.ui().sendState(OtherGamesScreen{.games = "dunecrawler,skyharbor"});
    ASSERT_TRUE(pushed.host.waitFrame());
    ASSERT_EQ(pushed.host.tap("dunecrawler"), SDKUI_OK);
    const auto call = pushed.host.waitForCall(OtherGamesScreen::kGametapped);
    ASSERT_TRUE(call);
    const auto tapped = OtherGamesScreen::Gametapped::from(*call);
    ASSERT_TRUE(tapped);
    EXPECT_EQ(tapped->identifier, "dunecrawler");
  }
  {
    PushedScreen pushed(LegalScreen::kRoute);
    pushed.host.ui().sendState(LegalScreen{.link2 = "Privacy", .link2url = "https://x.test/p"});
    ASSERT_TRUE(pushed.host.waitFrame());
    ASSERT_EQ(pushed.host.tap("Privacy"), SDKUI_OK);
    const auto call = pushed.host.waitForCall(LegalScreen::kUrltap);
    ASSERT_TRUE(call);
    EXPECT_EQ(LegalScreen::Urltap::from(*call)->url, "https://x.test/p");
  }
  {
    TestHost::Options tall;
    tall.display.height = 2000;
    PushedScreen pushed(LegacyUpgradeRequestScreen::kRoute, tall);
    TestHost& host = pushed.host;
    host.ui().sendState(LegacyUpgradeRequestScreen{
        .submit = "Send", .policychecked = true, .imagepath = "/no/such/receipt.png"});
    ASSERT_TRUE(host.waitFrame());
    ASSERT_EQ(host.tap("Send"), SDKUI_OK);
    const auto call = host.waitForCall(LegacyUpgradeRequestScreen::kSubmit);
    ASSERT_TRUE(call);
    const auto submit = LegacyUpgradeRequestScreen::Submit::from(*call);
    ASSERT_TRUE(submit);
    EXPECT_EQ(submit->email, "");
    EXPECT_EQ(submit->imagepath, "/no/such/receipt.png");
    EXPECT_EQ(submit->details, "");
    EXPECT_TRUE(submit->policychecked);
    EXPECT_EQ(submit->transactionid, "");
  }
  // Another call, or values of other types or number, read as nothing.
  using Submit = LegacyUpgradeRequestScreen::Submit;
  const ValueList five{Value("a"), Value("b"), Value("c"), Value(true), Value("d")};
  EXPECT_TRUE(Submit::from("submit", Value(five)));
  EXPECT_FALSE(Submit::from("policy", Value(five)));
  EXPECT_FALSE(Submit::from("submit", Value()));
  EXPECT_FALSE(Submit::from("submit", Value(ValueList(five.begin(), five.begin() + 4))));
  EXPECT_FALSE(Submit::from(
      "submit", Value(ValueList{Value("a"), Value("b"), Value("c"), Value("true"), Value("d")})));
  EXPECT_FALSE(LegalScreen::Urltap::from("urltap", Value(ValueList{Value("u")})));
  EXPECT_FALSE(OtherGamesScreen::Gametapped::from("gametapped", Value("skyharbor")));
  EXPECT_EQ(screens::NoticeScreen::kDismiss, "dismiss");
  EXPECT_EQ(LegalScreen::kNext, "next");
}

// The Java builders' state maps, one "TYPE HEX" line per screen and round, as the Java test writes
// them into the file that SDKUI_JAVA_SCREEN_STATES names.
TEST(JavaBuilders, EveryKeyOfEveryScreenReachesItsState) {
  const char* path = std::getenv("SDKUI_JAVA_SCREEN_STATES");
  ASSERT_NE(path, nullptr) << "SDKUI_JAVA_SCREEN_STATES is not set";
  std::ifstream in(path);
  ASSERT_TRUE(in) << path;
  std::map<std::string, int, std::less<>> rounds;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string type, hex;
    ASSERT_TRUE(words >> type >> hex) << line;
    SCOPED_TRACE(type);
    Bytes bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
      bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    const auto call = decodeMethodCall(bytes);
    ASSERT_TRUE(call.ok()) << call.error();
    EXPECT_EQ(call->method, type + ".setState");
    const ScreenContract* screen = contractOfType(type);
    ASSERT_NE(screen, nullptr);
    PushedScreen pushed(screen->route);
    EXPECT_EQ(pushed.host.sendBytes(bytes), Envelope::success({}));
    QObject* held = screenStateOf(type);
    ASSERT_NE(held, nullptr);
    expectHeld(*screen, call->argument, *held);
    ++rounds[type];
  }
  for (const ScreenContract* screen : kScreenContracts) {
    EXPECT_EQ(rounds[std::string(screen->type)], 2) << screen->type;
  }
}

}  // namespace
}  // namespace sdkui::testing
