// A notice's state maps, one after another: the fields each leaves, whether it redraws, and what
// the screen then shows.
#include "screens/notice/notice_screen_state.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "testing/test_host.h"

namespace sdkui::testing {
namespace {

// The state's fields as plain values. The defaults match those of a new NoticeScreenState, so a
// default Fields is what the state must hold before the first map.
struct Fields {
  std::string background, logo, heading, subheading;
  bool dismissable = false;
  std::string button1, button2, button1style, button2style, button1subtitle, button2subtitle;
  std::string button1action = "button1", button2action = "button2";

  // The defaulted comparison takes in a newly added member by itself; the output below, which a
  // failed comparison prints, has to be extended by hand.
  friend bool operator==(const Fields&, const Fields&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Fields& f) {
    return out << "{" << f.background << "|" << f.logo << "|" << f.heading << "|" << f.subheading
               << "|" << f.dismissable << "|" << f.button1 << "|" << f.button2 << "|"
               << f.button1style << "|" << f.button2style << "|" << f.button1subtitle << "|"
               << f.button2subtitle << "|" << f.button1action << "|" << f.button2action << "}";
  }
};

Fields fieldsOf(const NoticeScreenState& state) {
  auto text = [](const QString& field) { return field.toStdString(); };
  // The values are matched by position, so they must follow the order of the members in Fields:
  // two texts swapped here would still compile.
  return {text(state.background()),      text(state.logo()),
          text(state.heading()),         text(state.subheading()),
          state.dismissable(),           text(state.button1()),
          text(state.button2()),         text(state.button1style()),
          text(state.button2style()),    text(state.button1subtitle()),
          text(state.button2subtitle()), text(state.button1action()),
          text(state.button2action())};
}

// One map and everything expected after it. Both tests walk the same list: one checks the fields,
// the redraws and the log, the other what the screen draws.
struct Step {
  const char* what;
  State map;
  Fields fields;  // after the map
  bool redraws;
  std::vector<const char*> seen;    // drawn after the map
  std::vector<const char*> unseen;  // not drawn after the map
};

// Each step starts from the fields the one before it left.
std::vector<Step> steps() {
  // The running expectation: each step changes only what its map should change and stores a copy,
  // so a field that is not mentioned must have kept its value.
  Fields f;
  std::vector<Step> out;
  // An empty map stands for sending nothing; both tests then skip the call and check the starting
  // state.
  out.push_back({"nothing sent yet", {}, f, false, {}, {"Close"}});

  f.heading = "Update ready";
  f.subheading = "Restart to play";
  f.dismissable = true;
  f.button1 = "Restart";
  f.button1style = "primary";
  f.button1subtitle = "About a minute";
  f.button2subtitle = "Second line of no button";
  // The keys come in another order than hostStateChange copies them, and one is unknown to it;
  // neither stops the map. The second line of button 2 is stored, but noticeSlot shows nothing for
  // a slot with an empty label.
  out.push_back({"a first map",
                 {{"subheading", "Restart to play"},
                  {"heading", "Update ready"},
                  {"button1", "Restart"},
                  {"button1style", "primary"},
                  {"button1subtitle", "About a minute"},
                  {"button2subtitle", "Second line of no button"},
                  {"dismissable", true},
                  {"unknown", 12}},
                 f,
                 true,
                 {"Update ready", "Restart to play", "Restart", "About a minute", "Close"},
                 {"Second line of no button"}});

  // The field keeps the text as it was sent, but only the exact "primary" gives the second line,
  // so "About a minute" goes from the screen while its field stays.
  f.button1style = "Primary";
  out.push_back({"only a style that differs in case",
                 {{"button1style", "Primary"}},
                 f,
                 true,
                 {"Update ready", "Restart"},
                 {"About a minute"}});

  // "button1" comes before "button2" in the screen's order, "button1style" after it.
  f.heading = "Half taken";
  // Fields and screen part here: these two texts are stored without a redraw, so the older ones
  // stay visible until a later map is taken whole.
  f.button1 = "Taken, not drawn";
  out.push_back({"a wrong type in the middle",
                 {{"button1style", "after the fault"},
                  {"button2", 7},
                  {"button1", "Taken, not drawn"},
                  {"heading", "Half taken"}},
                 f,
                 false,
                 {"Update ready", "Restart", "Close"},
                 {"Half taken", "Taken, not drawn"}});

  f.button2 = "Later";
  f.button2style = "loading";
  f.button2action = "later";
  // The redraw of this map also brings out the heading and the label left by the one that stopped.
  // "Later" stays unseen because its slot is a spinner.
  out.push_back({"null and absent keys keep their fields",
                 {{"heading", nullptr},
                  {"button2", "Later"},
                  {"button2style", "loading"},
                  {"button2action", "later"}},
                 f,
                 true,
                 {"Half taken", "Taken, not drawn"},
                 {"Update ready", "Restart", "Later", "Second line of no button"}});

  // Label and second line of button 2 were kept behind the spinner, so the new style alone makes
  // both appear.
  f.dismissable = false;
  f.button2style = "issue";
  f.button1action = "restart";
  out.push_back({"the cross goes, the spinner becomes a button",
                 {{"dismissable", false}, {"button2style", "issue"}, {"button1action", "restart"}},
                 f,
                 true,
                 {"Taken, not drawn", "Later", "Second line of no button"},
                 {"Close"}});

  // The flag is copied before "button1", so its wrong type stops the map before the label is
  // reached. No field changes, and the same expectation is stored again.
  out.push_back({"a flag as text stops at once",
                 {{"dismissable", "true"}, {"button1", "Not taken"}},
                 f,
                 false,
                 {"Taken, not drawn", "Later"},
                 {"Close", "Not taken"}});

  f.logo = "assets/images/none.png";
  f.background = "assets/images/bg.[orientation].png";
  // An empty text is a value, unlike null: it replaces the label and so empties the slot.
  f.button1 = "";
  out.push_back({"a slot without its label",
                 {{"background", "assets/images/bg.[orientation].png"},
                  {"logo", "assets/images/none.png"},
                  {"button1", ""}},
                 f,
                 true,
                 {"Later", "Half taken"},
                 {"Taken, not drawn"}});
  return out;
}

TEST(NoticeScreenState, EachMapLeavesTheFieldsOfItsKeysUpToTheFirstOfAWrongType) {
  TestHost host;
  // No screen is open in this test; the maps reach this object through the name "NoticeScreen".
  NoticeScreenState state;
  int redraws = 0;
  QObject::connect(&state, &NoticeScreenState::stateChanged, [&] { ++redraws; });
  for (const Step& step : steps()) {
    SCOPED_TRACE(step.what);
    const int before = redraws;
    // Cleared for each step, so that the line count below belongs to this step's map alone.
    host.clearLog();
    if (!step.map.empty()) {
      // A map that stops is answered with success as well; what tells it apart is the log line and
      // the missing redraw.
      EXPECT_EQ(host.sendState("NoticeScreen", step.map), Envelope::success({}));
    }
    EXPECT_EQ(fieldsOf(state), step.fields);
    EXPECT_EQ(redraws - before, step.redraws ? 1 : 0);
    // A map that stops is reported in one log line; one that is taken in none.
    const bool stops = !step.map.empty() && !step.redraws;
    EXPECT_EQ(host.moduleLogLines(), stops ? 1 : 0);
  }
}

TEST(NoticeScreenState, TheScreenDrawsWhatEachMapLeaves) {
  // One host and one screen for the whole list, because each step builds on what the one before it
  // left.
  TestHost host;
  ASSERT_EQ(host.push("/notice"), SDKUI_OK);
  const auto asked = host.waitForCall("requestinitialstate");
  ASSERT_TRUE(asked.has_value());
  EXPECT_EQ(asked->argument, Value("NoticeScreen"));
  ASSERT_TRUE(host.waitUntil([&] { return !host.sees("unknown route"); }));
  for (const Step& step : steps()) {
    SCOPED_TRACE(step.what);
    // The answer is not checked here, as the test above does that for the same maps.
    if (!step.map.empty()) host.sendState("NoticeScreen", step.map);
    ASSERT_TRUE(host.waitFrame());
    for (const char* text : step.seen) EXPECT_TRUE(host.sees(text)) << text;
    for (const char* text : step.unseen) EXPECT_FALSE(host.sees(text)) << text;
  }
  host.processEvents(20);
  // Neither the maps taken whole nor those that stopped made the screen call the host: its request
  // on opening is still the only call.
  EXPECT_EQ(host.methods(), std::vector<std::string>{"requestinitialstate"});
}

}  // namespace
}  // namespace sdkui::testing
