// Every screen through its state maps, display turns and text sizes writes nothing of its own
// making to the host's log: no warning of the views, no line of the module. What the host's input
// causes (a picture path that names no picture) is the host's to see and is left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "screens/screen_contracts.h"
#include "testing/test_host.h"

namespace sdkui::testing {
namespace {

// A state map of the screen's every key: texts in words, or "" for the keys in `empty` (or for
// all with `allEmpty`), and truth values all `flag`.
State everyKey(const ScreenContract& screen, bool flag, std::vector<std::string_view> empty,
               bool allEmpty = false) {
  State state;
  for (const StateKey& key : screen.keys) {
    if (key.type == KeyType::kFlag) {
      state.push_back({std::string(key.name), flag});
    } else if (allEmpty || std::find(empty.begin(), empty.end(), key.name) != empty.end()) {
      state.push_back({std::string(key.name), ""});
    } else {
      state.push_back(
          {std::string(key.name), "Words of " + std::string(key.name) + " [at] talvek.example."});
    }
  }
  return state;
}

// The lines of the module's own making: its own ("sdkui..."), and the views' warnings, which name
// their file, but for a picture that cannot be read.
std::vector<std::string> ownLines(const TestHost& host) {
  std::vector<std::string> own;
  for (const std::string& line : host.logLines()) {
    const bool views = line.find("qrc:/SdkUi/") != std::string::npos &&
                       line.find("Cannot open") == std::string::npos;
    if (line.starts_with("sdkui") || views) own.push_back(line);
  }
  return own;
}

TEST(QuietLog, NoScreenWritesALineOfItsOwnMaking) {
  const sdkui_display displays[] = {
      {sizeof(sdkui_display), 390, 844, 3, 0, 47, 0, 34, 0, 1},
      {sizeof(sdkui_display), 320, 568, 2, 0, 20, 0, 0, 250, 2},
      {sizeof(sdkui_display), 1366, 1024, 2, 0, 0, 0, 0, 0, 1.3},
  };
  for (const ScreenContract* contract : kScreenContracts) {
    const ScreenContract& screen = *contract;
    SCOPED_TRACE(std::string(screen.route));
    TestHost host;
    ASSERT_EQ(host.push(std::string(screen.route).c_str()), SDKUI_OK);
    ASSERT_TRUE(host.waitForCall("requestinitialstate"));
    const State maps[] = {
        everyKey(screen, false, {"loading", "doneheading"}),
        everyKey(screen, true, {"loading", "doneheading"}),
        everyKey(screen, false, {}),
        // What was drawn goes again: slides, buttons, links.
        everyKey(screen, false, {}, /*allEmpty=*/true),
    };
    for (const State& map : maps) {
      for (const sdkui_display& display : displays) {
        ASSERT_EQ(host.sendState(screen.type, map), Envelope::success({}));
        host.setDisplay(display);
        ASSERT_TRUE(host.waitFrame());
      }
    }
    host.waitUntil([] { return false; }, 20);  // the fade and the pictures come in
    for (const std::string& line : ownLines(host)) ADD_FAILURE() << line;
  }
}

}  // namespace
}  // namespace sdkui::testing
