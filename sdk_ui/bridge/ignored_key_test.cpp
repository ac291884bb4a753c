// A state key that the screen does not have: the edits between two names, the key a misspelled one
// most likely meant, the log line, and that a screen type says it once per key while the module
// runs, never with the value.
#include "bridge/ignored_key.h"

#include <gtest/gtest.h>

#include <string>

#include "screens/screen_contracts.h"
#include "testing/test_host.h"

namespace sdkui::testing {
namespace {

TEST(IgnoredKey, EditsCountAddedDroppedChangedAndSwappedCharacters) {
  const struct {
    const char* a;
    const char* b;
    size_t edits;
  } cases[] = {
      {"", "", 0},
      {"logo", "logo", 0},
      {"", "logo", 4},
      {"logo", "", 4},
      {"buton1action", "button1action", 1},
      {"button1action", "buton1action", 1},
      {"Heading", "heading", 1},
      {"haeding", "heading", 1},  // two neighbours swapped
      {"kitten", "sitting", 3},
      {"ca", "abc", 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(editDistance(c.a, c.b), c.edits) << c.a << " / " << c.b;
  }
}

TEST(IgnoredKey, TheLikelyKeyIsTheNearestWithinAQuarterOfItsLength) {
  const struct {
    const char* key;
    const char* meant;  // null: none is close
  } cases[] = {
      {"buton1action", "button1action"},
      {"button1actions", "button1action"},
      {"Heading", "heading"},
      {"lgo", "logo"},
      {"dismisable", "dismissable"},
      {"button3", "button1"},  // button1 and button2 are as near; the first copied wins
      {"button1stlye", "button1style"},
      {"subtitle", nullptr},
      {"lg", nullptr},
      {"x", nullptr},
      {"", nullptr},
      {"heaaading", nullptr},  // two edits: more than a quarter of "heading"
  };
  for (const auto& c : cases) {
    const StateKey* meant = likelyKey(kNoticeContract, c.key);
    if (c.meant == nullptr) {
      EXPECT_EQ(meant, nullptr) << c.key << " -> " << (meant ? meant->name : "");
    } else {
      ASSERT_NE(meant, nullptr) << c.key;
      EXPECT_EQ(meant->name, c.meant) << c.key;
    }
  }
  EXPECT_EQ(likelyKey(kNoticeContract, std::string(100000, 'b')), nullptr);
}

TEST(IgnoredKey, TheLineNamesTheScreenTheKeyAndWhatItLikelyMeant) {
  EXPECT_EQ(ignoredKeyLine(kNoticeContract, "buton1action"),
            "NoticeScreen: ignored the key \"buton1action\", which is not one of its keys (did you "
            "mean \"button1action\"?)");
  EXPECT_EQ(ignoredKeyLine(kLegalContract, "dismissable"),
            "LegalScreen: ignored the key \"dismissable\", which is not one of its keys");
  // What the host sent is shown as a key, and only so much of it.
  EXPECT_EQ(ignoredKeyLine(kLoadingContract, "a\"b\\c\nd"),
            "LoadingScreen: ignored the key \"a\\\"b\\\\c\\x0ad\", which is not one of its keys");
  const std::string line = ignoredKeyLine(kLoadingContract, std::string(500, 'k') + "tail");
  EXPECT_NE(line.find("\"" + std::string(100, 'k') + "...\""), std::string::npos) << line;
  EXPECT_EQ(line.find("tail"), std::string::npos);
  // A cut never splits a character: "é" is two bytes, the 100th and 101st.
  const std::string accented = ignoredKeyLine(kLoadingContract, std::string(99, 'k') + "\xc3\xa9");
  EXPECT_NE(accented.find("\"" + std::string(99, 'k') + "...\""), std::string::npos) << accented;
}

TEST(IgnoredKey, AScreenTypeSaysAKeyOnceWhileTheModuleRunsAndNeverItsValue) {
  const std::string noticeLine =
      "NoticeScreen: ignored the key \"buton1action\", which is not one of its keys (did you mean "
      "\"button1action\"?)";
  {
    TestHost host;
    ASSERT_EQ(host.push("/notice"), SDKUI_OK);
    ASSERT_TRUE(host.waitForCall("requestinitialstate"));
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(host.sendState("NoticeScreen", {{"buton1action", "the host's secret"},
                                                {"heading", "Taken"},
                                                {"button1action", "restart"},
                                                {"extra", 7}}),
                Envelope::success({}));
    }
    EXPECT_EQ(host.countLog(noticeLine), 1);
    EXPECT_EQ(host.countLog("NoticeScreen: ignored the key \"extra\""), 1);
    EXPECT_EQ(host.countLog("secret"), 0);
    // The known keys were taken as ever.
    ASSERT_TRUE(host.waitUntil([&] { return host.sees("Taken"); }));

    // Another screen type says it for itself; a key of a wrong type is said before the copy stops.
    ASSERT_EQ(host.push("/legal"), SDKUI_OK);
    ASSERT_TRUE(host.waitForCall("requestinitialstate"));
    host.sendState("LegalScreen", {{"buton1action", "x"}, {"heading", 5}});
    EXPECT_EQ(host.countLog("LegalScreen: ignored the key \"buton1action\", which is not one of "
                            "its keys"),
              1);
    EXPECT_EQ(host.countLog("sdkui Call Error: "), 1);
    EXPECT_EQ(host.countLog(noticeLine), 1);
  }
  // A module started again says it again.
  TestHost host;
  ASSERT_EQ(host.push("/notice"), SDKUI_OK);
  ASSERT_TRUE(host.waitForCall("requestinitialstate"));
  host.sendState("NoticeScreen", {{"buton1action", "x"}});
  EXPECT_EQ(host.countLog(noticeLine), 1);
}

}  // namespace
}  // namespace sdkui::testing
