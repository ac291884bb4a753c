// Every screen at text scale 2 on a small phone (320 by 568): no text runs off the sides, the
// buttons grow to hold their title and subtitle, and a screen taller than the display scrolls to
// the control the keyboard focuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/test_host.h"

namespace sdkui {
namespace {

using testing::Bounds;
using testing::State;
using testing::TestHost;

constexpr double kWidth = 320;
constexpr double kHeight = 568;

// One row of the table below. A screen without a button to measure has null for both button and
// subtitle, and the first test leaves out its button checks on seeing the null button, so the two
// are set or left out together.
struct Screen {
  const char* route;
  const char* screenType;
  State state;
  // A text that shows once the state is drawn.
  const char* shown;
  // A button and its subtitle, which must lie inside it.
  const char* button;
  const char* subtitle;
};

// Starts a host on the screen's route and brings it to a drawn state. The state goes out only
// after the screen has asked for it with requestinitialstate. The checks are EXPECTs because a
// function that returns a value cannot use ASSERT, so the caller gets a host even when a wait
// failed, and the route in the message tells which screen it was.
std::unique_ptr<TestHost> showLarge(const Screen& screen) {
  TestHost::Options options;
  options.initialRoute = screen.route;
  // The values are positional and must keep the field order of sdkui_display: the struct's own
  // size comes first, then the width and height, and the closing 2 is the text scale these tests
  // are about.
  options.display = {sizeof(sdkui_display), kWidth, kHeight, 1, 0, 20, 0, 0, 0, 2};
  auto host = std::make_unique<TestHost>(options);
  EXPECT_TRUE(host->waitForCall("requestinitialstate").has_value());
  host->sendState(screen.screenType, screen.state);
  EXPECT_TRUE(host->waitUntil([&] { return host->sees(screen.shown); })) << screen.route;
  // One more frame after the text has shown up, so that the bounds the tests read belong to a
  // drawn layout.
  host->waitFrame();
  return host;
}

// Allows half a unit on each edge for rounding: with an outer x of 10, an inner x of 9.6 still
// counts as inside and 9.4 does not.
bool inside(const Bounds& inner, const Bounds& outer) {
  return inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5 &&
         inner.x + inner.width <= outer.x + outer.width + 0.5 &&
         inner.y + inner.height <= outer.y + outer.height + 0.5;
}

// The quoted name of a tree line, "" for a node without one.
std::string nameOf(const std::string& line) {
  const size_t open = line.find('"');
  const size_t close = line.rfind('"');
  // Without a quote both positions are npos, and with a single one they are equal, so neither case
  // gets as far as substr.
  return close > open ? line.substr(open + 1, close - open - 1) : "";
}

// The keyboard test picks the legal screen by its index, 2, so a row put in before it has to
// change that index too.
const Screen kScreens[] = {
    {"/notice",
     "NoticeScreen",
     {{"heading", "Update ready to install"},
      {"subheading", "The winter season has been downloaded."},
      {"dismissable", true},
      {"button1", "Restart now"},
      {"button1style", "primary"},
      {"button1subtitle", "Takes about a minute"}},
     "Update ready to install",
     "Restart now",
     "Takes about a minute"},
    {"/options",
     "OptionsScreen",
     {{"heading", "Winter League"},
      {"subheading", "Play the new season and keep your progress."},
      {"footer", "Terms at example.com/terms apply."},
      {"button1", "Report a problem"},
      {"button1style", "error"},
      {"button1subtitle", "We answer within a day"},
      {"button2", "Known issues"},
      {"button2style", "issue"},
      {"button2subtitle", "Two open"}},
     "Winter League",
     "Report a problem",
     "We answer within a day"},
    {"/legal",
     "LegalScreen",
     {{"heading", "Before you set sail"},
      {"subheading", "Please read how we look after your data and what you agree to."},
      {"checkbox", "I have read and accept the terms."},
      {"next", "NEXT"},
      {"linkheading", "The documents"},
      {"link1", "Terms of Service"}},
     "Before you set sail",
     nullptr,
     nullptr},
    {"/vexamointro",
     "VexamoIntroScreen",
     {{"slide1heading", "Your saves, everywhere"},
      {"slide1subheading", "Sign in once and pick up your campaign on any device."},
      {"slide2heading", "Seasonal trophies"},
      {"signin", "SIGN IN"},
      {"signup", "New here? Create an account"}},
     "Your saves, everywhere",
     nullptr,
     nullptr},
};

TEST(LargeTextScreens, NoTextRunsOffTheSidesAndButtonsHoldTheirLabels) {
  for (const Screen& screen : kScreens) {
    const auto host = showLarge(screen);
    for (const std::string& line : host->accessibilityTree()) {
      const std::string name = nameOf(line);
      if (name.empty()) continue;
      // The tree gives names but no geometry, so each name is looked up again for its bounds. The
      // ASSERT that follows guards the dereferences after it.
      const auto bounds = host->find(name.c_str());
      ASSERT_TRUE(bounds.has_value()) << screen.route << ": " << line;
      EXPECT_GE(bounds->x, -0.5) << screen.route << ": " << line;
      // Only the left and right edges are checked. Text may lie below the display, since a tall
      // screen scrolls.
      EXPECT_LE(bounds->x + bounds->width, kWidth + 0.5) << screen.route << ": " << line;
    }
    if (screen.button == nullptr) continue;
    const auto button = host->find(screen.button);
    const auto subtitle = host->find(screen.subtitle);
    ASSERT_TRUE(button && subtitle) << screen.route;
    // Both checks are needed: a tall button could still let its subtitle hang out, and a subtitle
    // could lie inside a button that had not grown past 60.
    EXPECT_GT(button->height, 60) << screen.route;
    EXPECT_TRUE(inside(*subtitle, *button)) << screen.route;
  }
}

TEST(LargeTextScreens, TheKeyboardScrollsATallScreenToTheControlItFocuses) {
  const auto host = showLarge(kScreens[2]);  // the legal screen
  const auto before = host->find("I have read and accept the terms.");
  ASSERT_TRUE(before);
  // Proves that there is something to scroll. If the line's bottom edge were within the 568 from
  // the start, the checks at the end would pass without any scrolling.
  EXPECT_GT(before->y + before->height, kHeight) << "the agreement starts below the display";
  // The link first, then the agreement line.
  host->key(SDKUI_KEY_TAB);
  host->key(SDKUI_KEY_TAB);
  host->waitFrame();
  const auto after = host->find("I have read and accept the terms.");
  ASSERT_TRUE(after);
  // The whole line has to be in view, its top edge as well as its bottom edge, so scrolling too
  // far fails just as scrolling too little does.
  EXPECT_GE(after->y, 0);
  EXPECT_LE(after->y + after->height, kHeight);
}

}  // namespace
}  // namespace sdkui
