// The options menu's state: its defaults, and the copy of a state map key by key in its fixed
// order, which stops at the first key of a wrong type.
#include "screens/options/options_screen_state.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "testing/test_host.h"

namespace sdkui::testing {
namespace {

// The fields of a state, flattened for comparison and for messages.
struct Fields {
  std::string background, logo, heading, subheading;
  bool dismissable = false;
  std::string footer;
  std::array<std::string, 4> label, style, subtitle, action;
  // Spelled out because empty braces would make all four flags false, while a new slot starts
  // visible.
  std::array<bool, 4> visible{true, true, true, true};
  bool buttonsloading = false;
  std::string loading;

  // The defaulted comparison takes in a new member by itself, but fieldsOf and the printing
  // operator have to be extended by hand.
  friend bool operator==(const Fields&, const Fields&) = default;
};

// Reads the slots through buttonSlots() and not buttons(), so the texts are the ones the host set,
// including a subtitle that the style would leave out of the drawing.
Fields fieldsOf(const OptionsScreenState& state) {
  Fields f;
  f.background = state.background().toStdString();
  f.logo = state.logo().toStdString();
  f.heading = state.heading().toStdString();
  f.subheading = state.subheading().toStdString();
  f.dismissable = state.dismissable();
  f.footer = state.footer().toStdString();
  for (size_t i = 0; i < 4; ++i) {
    const OptionsSlot& slot = state.buttonSlots()[i];
    f.label[i] = slot.label.toStdString();
    f.style[i] = slot.style.toStdString();
    f.subtitle[i] = slot.subtitle.toStdString();
    f.action[i] = slot.action.toStdString();
    f.visible[i] = slot.visible;
  }
  f.buttonsloading = state.buttonsloading();
  f.loading = state.loading().toStdString();
  return f;
}

// Lets gtest print both sides of a failed comparison as text. It has to stay in the namespace of
// Fields, where the lookup by argument type finds it.
std::ostream& operator<<(std::ostream& out, const Fields& f) {
  out << "{" << f.background << "|" << f.logo << "|" << f.heading << "|" << f.subheading << "|"
      << f.dismissable << "|" << f.footer;
  for (size_t i = 0; i < 4; ++i) {
    out << " [" << f.label[i] << "|" << f.style[i] << "|" << f.subtitle[i] << "|" << f.action[i]
        << "|" << f.visible[i] << "]";
  }
  return out << " " << f.buttonsloading << "|" << f.loading << "}";
}

// The action is the one text that does not start empty: each slot begins with its own key as the
// action, so a tap has something to send before the host sets any.
Fields initialFields() {
  Fields f;
  f.action = {"button1", "button2", "button3", "button4"};
  return f;
}

// A state of the test's own, with the host's state maps reaching it over the channel.
class OptionsStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The host has to run before the state is made, because the new state sends its first request
    // to it. A failed assertion here also keeps the test body from running.
    ASSERT_EQ(host.startStatus(), SDKUI_OK);
    state = std::make_unique<OptionsScreenState>();
    QObject::connect(state.get(), &HostState::stateChanged, [this] { ++redraws; });
    // The request reaches the host some time after the constructor, so it is awaited and then
    // dropped. Otherwise it would turn up among the calls that a test counts.
    ASSERT_TRUE(host.waitForCall("requestinitialstate"));
    host.takeCalls();
  }

  // Members are destroyed in reverse order, so the state goes before the host it talks to.
  TestHost host;
  std::unique_ptr<OptionsScreenState> state;
  int redraws = 0;
};

TEST_F(OptionsStateTest, StartsEmptyWithEverySlotVisibleAndItsDefaultAction) {
  EXPECT_EQ(fieldsOf(*state), initialFields());
  EXPECT_TRUE(state->menuShown());
  EXPECT_FALSE(state->closeShown());
}

TEST_F(OptionsStateTest, EachMapIsTakenUpToItsFirstKeyOfAWrongType) {
  // Runs on through the steps: each one changes what the steps before it left, as the state keeps
  // its fields between maps. The steps therefore depend on their order.
  Fields want = initialFields();
  const struct {
    const char* what;
    State map;
    bool taken;  // every key taken and the screen redrawn
    std::function<void(Fields&)> change;
  } steps[] = {
      {"the header and two slots",
       {{"background", "bg.png"},
        {"logo", "logo.png"},
        {"heading", "Menu"},
        {"subheading", "Pick one"},
        {"dismissable", true},
        {"footer", "v1.0"},
        {"button1", "Play"},
        {"button1style", "awesome"},
        {"button1subtitle", "now"},
        {"button2", "Restore"},
        {"button2style", "restorelink"},
        {"button2action", "restore"}},
       true,
       [](Fields& f) {
         f.background = "bg.png", f.logo = "logo.png", f.heading = "Menu";
         f.subheading = "Pick one", f.dismissable = true, f.footer = "v1.0";
         f.label[0] = "Play", f.style[0] = "awesome", f.subtitle[0] = "now";
         f.label[1] = "Restore", f.style[1] = "restorelink", f.action[1] = "restore";
       }},
      // Labels come before styles, styles before subtitles: a wrong second subtitle keeps every
      // label and style of this map and the first subtitle, and nothing after it.
      {"a number as the second subtitle",
       {{"loading", "busy"},
        {"button4visible", false},
        {"button3action", "three"},
        {"button2subtitle", 2},
        {"button1subtitle", "later"},
        {"button3style", "error"},
        {"button4", "Four"},
        {"heading", "Options"}},
       false,
       [](Fields& f) {
         // "loading", "button4visible" and "button3action" stand ahead of the wrong key in this
         // map and are still not taken, since the fixed key order decides and not the order in the
         // map.
         f.heading = "Options", f.label[3] = "Four", f.style[2] = "error";
         f.subtitle[0] = "later";
       }},
      // The next map starts over from the first key.
      {"nulls and unknown keys",
       {{"heading", nullptr},
        {"button1", nullptr},
        {"button5", "Five"},
        {"Heading", "x"},
        {"button3visible", false}},
       true,
       [](Fields& f) { f.visible[2] = false; }},
      {"a text as a visible flag",
       {{"button1visible", false}, {"button2visible", "no"}, {"buttonsloading", true}},
       false,
       [](Fields& f) { f.visible[0] = false; }},
      {"a truth value as a label",
       {{"footer", "v2"}, {"button1", true}},
       false,
       [](Fields& f) { f.footer = "v2"; }},
      {"the last two keys",
       {{"buttonsloading", true}, {"loading", "Restoring"}, {"button1visible", true}},
       true,
       [](Fields& f) { f.buttonsloading = true, f.loading = "Restoring", f.visible[0] = true; }},
      {"a list as the last key",
       {{"buttonsloading", false}, {"loading", Value(ValueList{})}},
       false,
       [](Fields& f) { f.buttonsloading = false; }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    // Counted from here, so that the redraws of earlier steps do not matter.
    const int before = redraws;
    host.clearLog();
    // The host gets a success even for a map that stops at a wrong key; the error shows up only in
    // the log.
    EXPECT_EQ(host.sendState("OptionsScreen", step.map), Envelope::success({}));
    step.change(want);
    EXPECT_EQ(fieldsOf(*state), want);
    // A map that stops early changes the fields before the wrong key but does not signal
    // stateChanged, so the screen is not redrawn for them.
    EXPECT_EQ(redraws - before, step.taken ? 1 : 0);
    EXPECT_EQ(host.countLog(" Call Error: "), step.taken ? 0 : 1);
  }
}

TEST_F(OptionsStateTest, TheMenuGivesWayToTheLoadingTextAndTheCrossWithIt) {
  host.sendState("OptionsScreen", {{"dismissable", true}});
  EXPECT_TRUE(state->closeShown());
  // "dismissable" is not sent again: the state still holds true, and closeShown() is false only
  // because the loading text is not empty.
  host.sendState("OptionsScreen", {{"loading", "Wait"}});
  EXPECT_FALSE(state->menuShown());
  EXPECT_FALSE(state->closeShown());
  host.sendState("OptionsScreen", {{"loading", ""}});
  EXPECT_TRUE(state->menuShown());
  EXPECT_TRUE(state->closeShown());
}

TEST_F(OptionsStateTest, ATapSendsTheActionTheSlotHoldsAtThatMoment) {
  state->tapButton(0);
  state->tapButton(3);
  host.sendState("OptionsScreen", {{"button1action", "first"}});
  state->tapButton(0);
  state->tapButton(0);
  state->footerUrl("talvek.example/a");
  // Out of range: nothing.
  state->tapButton(-1);
  state->tapButton(4);
  // Calls arrive with a delay. The four taps in range and the footer address make five, and the
  // extra frame gives a call from slot -1 or 4 time to appear as a sixth.
  ASSERT_TRUE(host.waitUntil([&] { return host.calls().size() >= 5; }));
  host.waitFrame();
  EXPECT_EQ(host.methods(),
            (std::vector<std::string>{"button1", "button4", "first", "first", "footerurl"}));
  // A button tap carries no argument, while the footer call carries the address.
  EXPECT_EQ(host.calls()[0].argument, Value());
  EXPECT_EQ(host.calls()[4].argument, Value("talvek.example/a"));
}

}  // namespace
}  // namespace sdkui::testing
