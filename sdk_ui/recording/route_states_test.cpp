// The routes that are up and the state each screen took, as the registry hands state maps out.
#include "recording/route_states.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/notice/notice_screen_state.h"
#include "screens/screen_contracts.h"
#include "testing/test_host.h"

namespace sdkui {
namespace {

using testing::TestHost;

MethodCall state(const char* type, ValueMap map) {
  return {std::string(type) + ".setState", Value(std::move(map))};
}

ValueMap pairs(std::initializer_list<std::pair<const char*, Value>> list) {
  ValueMap map;
  for (const auto& [key, value] : list) map.emplace_back(Value(key), value);
  return map;
}

TEST(RouteStatesTest, StateMapsMergeIntoTheNewestRouteOfTheirType) {
  RouteStates routes;
  routes.pushed("debug");
  routes.pushed("/notice");
  routes.received(state("NoticeScreen", pairs({{"heading", "One"}, {"button1", "OK"}})));
  routes.received(state("NoticeScreen", pairs({{"heading", "Two"}, {"button1", Value()}})));
  routes.pushed("/notice");
  routes.received(state("NoticeScreen", pairs({{"heading", "Top"}})));
  // Not for a screen: another method, another type, no map, a key that is no text.
  routes.received({"NoticeScreen.setState.x", Value(pairs({{"heading", "no"}}))});
  routes.received({"NoticeScreen", Value(pairs({{"heading", "no"}}))});
  routes.received(state("LegalScreen", pairs({{"heading", "no"}})));
  routes.received({"NoticeScreen.setState", Value("no")});
  routes.received({"NoticeScreen.setState", Value(ValueMap{{Value(1), Value("no")}})});
  ASSERT_EQ(routes.size(), 3u);
  EXPECT_EQ(routes.route(0).screenType, "");
  EXPECT_EQ(routes.route(1).state, pairs({{"heading", "Two"}, {"button1", "OK"}}));
  EXPECT_EQ(routes.route(2).state, pairs({{"heading", "Top"}}));
  // The newest goes; the older does not take the registration back.
  routes.popped();
  routes.received(state("NoticeScreen", pairs({{"heading", "Lost"}})));
  EXPECT_EQ(routes.route(1).state, pairs({{"heading", "Two"}, {"button1", "OK"}}));
  // A new route of the type takes it.
  routes.pushed("/notice");
  routes.received(state("NoticeScreen", pairs({{"heading", "New"}})));
  EXPECT_EQ(routes.route(2).state, pairs({{"heading", "New"}}));
}

TEST(RouteStatesTest, AValueOfTheWrongTypeStopsTheMergeWhereItStopsTheScreensCopy) {
  RouteStates routes;
  routes.pushed("/notice");
  routes.received(state("NoticeScreen", pairs({{"heading", "Before"}, {"button1", "Old"}})));
  // The notice reads "heading" before "dismissable" and "button1" after it; a key it does not
  // know is kept as it came, since the screen ignores it either way.
  routes.received(state("NoticeScreen", pairs({{"button1", "New"},
                                               {"dismissable", "not a flag"},
                                               {"heading", "Taken"},
                                               {"unknownkey", "kept"}})));
  EXPECT_EQ(routes.route(0).state,
            pairs({{"heading", "Taken"}, {"button1", "Old"}, {"unknownkey", "kept"}}));
}

// The notice's kept state against the notice's own copy of the same maps: each field the screen
// holds is the value kept for its key, or the key's initial value when none is kept.
TEST(RouteStatesTest, KeepsWhatTheScreensCopyTakesOfEachMap) {
  struct Case {
    const char* what;
    std::vector<ValueMap> maps;
  };
  const Case cases[] = {
      {"a key twice, the last null",
       {pairs({{"heading", "A"}}), pairs({{"heading", "B"}, {"heading", Value()}})}},
      {"a key twice, the first null",
       {pairs({{"heading", "A"}}), pairs({{"heading", Value()}, {"heading", "B"}})}},
      {"a flag of the wrong type, then of the right one",
       {pairs({{"button1", "Old"}}),
        pairs({{"dismissable", "x"}, {"dismissable", true}, {"button1", "New"}})}},
      {"a flag of the right type, then of the wrong one",
       {pairs({{"button1", "Old"}}),
        pairs({{"dismissable", true}, {"dismissable", "x"}, {"button1", "New"}})}},
      {"a key that is no text beside one that is",
       {pairs({{"heading", "A"}}),
        ValueMap{{Value(1), Value("B")}, {Value("heading"), Value("C")}, {Value(2), Value(3)}}}},
      {"a value of the wrong type stops the copy",
       {pairs({{"heading", "Before"}, {"button1", "Old"}}),
        pairs({{"button1", "New"}, {"dismissable", "not a flag"}, {"heading", "Taken"}})}},
  };
  TestHost host;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NoticeScreenState screen;
    RouteStates routes;
    routes.pushed("/notice");
    for (const ValueMap& map : c.maps) {
      host.send("NoticeScreen.setState", Value(map));
      routes.received(state("NoticeScreen", map));
    }
    const Value kept(routes.route(0).state);
    for (const StateKey& key : kNoticeContract.keys) {
      const Value* value = kept.find(key.name);
      if (key.type == KeyType::kFlag) {
        const bool* flag = value != nullptr ? value->as<bool>() : &key.flagDefault;
        ASSERT_NE(flag, nullptr) << key.name;
        EXPECT_EQ(*screen.flagField(key.name), *flag) << key.name;
      } else {
        const std::string* text = value != nullptr ? value->as<std::string>() : nullptr;
        ASSERT_TRUE(value == nullptr || text != nullptr) << key.name;
        EXPECT_EQ(screen.textField(key.name)->toStdString(),
                  text != nullptr ? *text : std::string(key.textDefault))
            << key.name;
      }
    }
  }
}

TEST(RouteStatesTest, KeepsABoundedNumberOfKeysAndMeasuresWhatItKeeps) {
  RouteStates routes;
  routes.pushed("/loading");
  ValueMap many;
  for (size_t i = 0; i < kMaxKeptKeys + 10; ++i) {
    many.emplace_back(Value("key" + std::to_string(i)), Value(int64_t{1}));
  }
  routes.received(state("LoadingScreen", many));
  EXPECT_EQ(routes.route(0).state.size(), kMaxKeptKeys);
  // A key kept takes later values still.
  routes.received(state("LoadingScreen", pairs({{"key0", "later"}})));
  EXPECT_EQ(routes.route(0).state[0].second, Value("later"));

  RouteStates measured = RouteStates().measuredCopy();
  measured.pushed("/loading");
  measured.received(state("LoadingScreen", pairs({{"status", "abc"}})));
  const size_t small = measured.stateBytes();
  measured.received(state("LoadingScreen", pairs({{"status", std::string(1000, 'a')}})));
  EXPECT_EQ(measured.stateBytes(), small + 997);
  const RouteStates copy = measured.measuredCopy();
  EXPECT_EQ(copy.stateBytes(), measured.stateBytes());
  measured.popped();
  EXPECT_EQ(measured.stateBytes(), 0u);
}

}  // namespace
}  // namespace sdkui
