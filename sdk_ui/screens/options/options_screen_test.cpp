// The options menu as a host sees it: what each state map draws, where the blocks stand at each
// width, and every tap's call.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "testing/test_host.h"

namespace sdkui::testing {
namespace {

TestHost::Options display(double width, double height) {
  TestHost::Options options;
  options.display.width = width;
  options.display.height = height;
  return options;
}

// The menu on top, its entrance over and its state request taken.
void showOptions(TestHost& host, const State& state) {
  // A failed ASSERT in a helper returns from the helper alone: the calling test is marked failed
  // but runs on.
  ASSERT_EQ(host.push("/options"), SDKUI_OK);
  ASSERT_TRUE(host.waitForCall("requestinitialstate"));
  host.sendState("OptionsScreen", state);
  ASSERT_TRUE(host.waitUntil([&] { return !host.sees("unknown route"); }));
  // The checks for no calls, or for exactly one, count on the start-up calls being dropped here.
  host.takeCalls();
}

// Slot 4 has no label, so it stays hidden until a test gives it one. No slot sets an action, so a
// tap reports the slot's own key, such as "button1".
const State kMenu = {
    {"heading", "Winter League"},
    {"subheading", "Pick what to do next"},
    {"dismissable", true},
    {"footer", "Terms at talvek.example/terms."},
    {"button1", "Play"},
    {"button1style", "awesome"},
    {"button1subtitle", "Season 3"},
    {"button2", "Settings"},
    {"button3", "Restore purchases"},
    {"button3style", "restorelink"},
};

// The steps share one host and build on each other: a map changes only the keys it holds, so
// "Play" is still expected after maps that never mention it. In the wrong-type step the style
// "primary" is taken before the 7 stops the map, which is why "Season 3" is back one step later.
TEST(OptionsScreen, EachStateMapIsDrawnUnlessAKeyHasTheWrongType) {
  TestHost host;
  showOptions(host, {});
  const struct {
    const char* what;
    State map;
    std::vector<const char*> seen, unseen;
  } steps[] = {
      {"the menu",
       kMenu,
       {"Winter League", "Pick what to do next", "Play", "Season 3", "Settings",
        "Restore purchases", "Close", "talvek.example/terms"},
       {}},
      // The second line only with a style that shows it; "loading" as a slot style is a button.
      {"plain styles",
       {{"button1style", "Awesome"}, {"button2style", "loading"}, {"button2subtitle", "two"}},
       {"Play", "Settings"},
       {"Season 3", "two"}},
      // Taken up to the wrong key, but not drawn: the screen shows what it showed.
      {"a wrong type in the middle",
       {{"heading", "Changed"},
        {"button1style", "primary"},
        {"button1subtitle", 7},
        {"button4", "Four"}},
       {"Winter League", "Play"},
       {"Changed", "Season 3", "Four"}},
      // The next map draws everything taken, the earlier heading included.
      {"the next good map",
       {{"button4", "Four"}},
       {"Changed", "Season 3", "Four"},
       {"Winter League"}},
      {"an empty label hides its slot",
       {{"button2", ""}, {"dismissable", false}},
       {"Play"},
       {"Settings", "Close"}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    host.sendState("OptionsScreen", step.map);
    // Stops the test when no frame comes, as the checks would otherwise look at the step before.
    ASSERT_TRUE(host.waitFrame());
    for (const char* name : step.seen) EXPECT_TRUE(host.sees(name)) << name;
    for (const char* name : step.unseen) EXPECT_FALSE(host.sees(name)) << name;
  }
}

// The second map holds only the flag, so the label drawn and tapped at the end must be the one
// kept from the first map.
TEST(OptionsScreen, ASlotHiddenByItsFlagComesBackWithoutItsLabelResent) {
  TestHost host;
  showOptions(host, {{"button3", "Credits"}, {"button3visible", false}});
  EXPECT_FALSE(host.sees("Credits"));
  host.sendState("OptionsScreen", {{"button3visible", true}});
  ASSERT_TRUE(host.waitFrame());
  EXPECT_TRUE(host.sees("Credits"));
  ASSERT_EQ(host.tap("Credits"), SDKUI_OK);
  ASSERT_TRUE(host.waitForCall("button3"));
}

// A button's call is named by its action if it has one ("help" for slot 4), else by its key, and
// carries no argument. A footer call carries the address as it stands in the text.
TEST(OptionsScreen, EveryTapReachesTheHostWithItsArgument) {
  TestHost host;
  State state = kMenu;
  state.push_back({"button4", "Help"});
  state.push_back({"button4action", "help"});
  // The state now holds "footer" twice, and the later pair wins. Its "1.2" counts as an address
  // too, while the full stop after the last address is not part of it.
  state.push_back(
      {"footer", "Version 1.2, terms at https://talvek.example/t and talvek.example/p."});
  showOptions(host, state);
  const struct {
    const char* control;
    const char* method;
    Value argument;
  } taps[] = {
      {"Play", "button1", {}},
      {"Settings", "button2", {}},
      {"Restore purchases", "button3", {}},
      {"Help", "help", {}},
      {"1.2", "footerurl", "1.2"},
      {"https://talvek.example/t", "footerurl", "https://talvek.example/t"},
      {"talvek.example/p", "footerurl", "talvek.example/p"},
      {"Close", "dismiss", {}},
  };
  for (const auto& tap : taps) {
    SCOPED_TRACE(tap.control);
    ASSERT_EQ(host.tap(tap.control), SDKUI_OK);
    const auto call = host.waitForCall(tap.method);
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(call->argument, tap.argument);
    // waitForCall leaves the call on record, so a count of one shows that the tap sent nothing
    // else. Taking the calls also clears the record for the next tap.
    EXPECT_EQ(host.takeCalls().size(), 1u);
  }
  // A tap on the plain words of the footer sends nothing.
  const auto footer =
      host.find("Version 1.2, terms at https://talvek.example/t and talvek.example/p.");
  ASSERT_TRUE(footer.has_value());
  host.tapAt(footer->x + 1, footer->y + 2);  // on "Version"
  // Gives a wrong call time to arrive. A tap that does nothing need not cause a new frame, so the
  // result is not checked.
  host.waitFrame();
  EXPECT_EQ(host.methods(), std::vector<std::string>{});
}

TEST(OptionsScreen, TheRestoreLinkDimsWhilePressedAndTakesTapsOnlyOnItsLine) {
  TestHost host;
  showOptions(host, kMenu);
  const auto link = host.find("Restore purchases");
  ASSERT_TRUE(link.has_value());
  // Centred across the buttons' width, narrower than it.
  const auto button = host.find("Settings");
  ASSERT_TRUE(button.has_value());
  // The link's bounds cover its line only, which leaves room inside the buttons' width for a tap
  // that misses it.
  EXPECT_LT(link->width, button->width);
  EXPECT_NEAR(link->centerX(), button->centerX(), 0.5);
  // Beside the line: nothing.
  host.tapAt(button->x + 2, link->centerY());
  host.waitFrame();
  EXPECT_TRUE(host.calls().empty());

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString picture = folder.filePath(QStringLiteral("link.png"));
  // Grabs the screen afresh and returns the highest red value on one row of pixels through the
  // link's middle. The link is grey, so red alone can stand for its brightness, and the maximum
  // picks the text out from the darker pixels around it.
  auto brightest = [&] {
    EXPECT_EQ(host.grab(picture.toUtf8().constData()), SDKUI_OK);
    const QImage image(picture);
    int most = 0;
    for (int x = static_cast<int>(link->x); x < static_cast<int>(link->x + link->width); ++x) {
      const QColor c = image.pixelColor(x, static_cast<int>(link->centerY()));
      most = std::max(most, c.red());
    }
    return most;
  };
  // Must be measured before the pointer goes down, as the pressed look is compared with it.
  const int normal = brightest();
  // Presses 3 inside the right edge, so the line has to take presses close to its end too. The
  // pointer stays down while the second picture is taken.
  ASSERT_EQ(host.pointer(SDKUI_POINTER_DOWN, link->x + link->width - 3, link->centerY()), SDKUI_OK);
  ASSERT_TRUE(host.waitFrame());
  const int pressed = brightest();
  EXPECT_LT(pressed, normal);
  // Letting go at the same point completes the tap, and only then is the call awaited.
  ASSERT_EQ(host.pointer(SDKUI_POINTER_UP, link->x + link->width - 3, link->centerY()), SDKUI_OK);
  ASSERT_TRUE(host.waitForCall("button3"));
}

TEST(OptionsScreen, WhileTheButtonsLoadTheyKeepTheirPlaceUnderASpinnerAndTakeNoTaps) {
  TestHost host;
  showOptions(host, kMenu);
  // Both places are noted before the buttons load, to compare with during and after the loading.
  const auto heading = host.find("Winter League");
  const auto play = host.find("Play");
  ASSERT_TRUE(heading.has_value() && play.has_value());

  host.sendState("OptionsScreen", {{"buttonsloading", true}});
  ASSERT_TRUE(host.waitFrame());
  EXPECT_FALSE(host.sees("Play"));
  EXPECT_FALSE(host.sees("Restore purchases"));
  const auto stillHeading = host.find("Winter League");
  ASSERT_TRUE(stillHeading.has_value());
  // In the narrow layout the blocks are centred together, so the heading would move if the hidden
  // buttons gave up their height.
  EXPECT_EQ(stillHeading->y, heading->y);
  EXPECT_EQ(host.tap("Play"), SDKUI_E_NOT_FOUND);
  // The tap by name above finds no control; this one goes to the point where "Play" stood, so it
  // also tests that nothing there takes input.
  host.tapAt(play->centerX(), play->centerY());
  host.waitFrame();
  // A screen reader neither finds the hidden controls nor presses them; it finds the spinner.
  const auto tree = host.accessibilityTree();
  for (const char* hidden : {"Play", "Settings", "Restore purchases"}) {
    EXPECT_EQ(std::count_if(
                  tree.begin(), tree.end(),
                  [&](const std::string& line) { return line.find(hidden) != std::string::npos; }),
              0)
        << hidden;
    EXPECT_EQ(host.activate(hidden), SDKUI_E_NOT_FOUND) << hidden;
  }
  // find() == 0 means that the line begins with "progressbar", not merely that it contains the
  // word.
  EXPECT_TRUE(std::any_of(tree.begin(), tree.end(),
                          [](const std::string& line) { return line.find("progressbar") == 0; }));
  host.waitFrame();
  EXPECT_TRUE(host.calls().empty());

  host.sendState("OptionsScreen", {{"buttonsloading", false}});
  ASSERT_TRUE(host.waitFrame());
  const auto back = host.find("Play");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->y, play->y);
  // Uses the point noted before the loading, the same one that sent nothing while the spinner was
  // up.
  host.tapAt(play->centerX(), play->centerY());
  ASSERT_TRUE(host.waitForCall("button1"));
}

// Only "loading" is sent each time, so the menu that comes back is drawn from the fields the
// screen kept meanwhile.
TEST(OptionsScreen, ALoadingTextReplacesTheWholeMenuUntilItIsCleared) {
  TestHost host;
  showOptions(host, kMenu);
  host.sendState("OptionsScreen", {{"loading", "Restoring your purchases"}});
  ASSERT_TRUE(host.waitFrame());
  const auto text = host.find("Restoring your purchases");
  ASSERT_TRUE(text.has_value());
  // Centred in the safe area (24 at the sides, 15 at top and bottom), under the spinner and gap.
  EXPECT_NEAR(text->centerX(), 195, 0.5);
  // Spinner 40, gap 30 and text form one column centred in 844 - 30 = 814. For a text 20 high its
  // top is at 15 + (814 - 90) / 2 + 70 = 447.
  EXPECT_NEAR(text->y, 15 + (844 - 30 - (40 + 30 + text->height)) / 2 + 70, 0.5);
  for (const char* name :
       {"Winter League", "Play", "Restore purchases", "Close", "talvek.example/terms"}) {
    EXPECT_FALSE(host.sees(name)) << name;
  }
  EXPECT_EQ(host.tap("Close"), SDKUI_E_NOT_FOUND);

  host.sendState("OptionsScreen", {{"loading", ""}});
  ASSERT_TRUE(host.waitFrame());
  for (const char* name : {"Winter League", "Play", "Season 3", "Restore purchases", "Close"}) {
    EXPECT_TRUE(host.sees(name)) << name;
  }
  EXPECT_FALSE(host.sees("Restoring your purchases"));
}

// Where the heading, the first button and the footer stand at a display width.
struct Placed {
  Bounds heading, button, footer;
};

// Starts a new host for each display size and returns plain bounds, which stay usable after that
// host is gone.
Placed placeAt(double width, double height, bool dismissable) {
  TestHost host(display(width, height));
  State state = kMenu;
  // Comes after the "dismissable" already in kMenu and so overrides it.
  state.push_back({"dismissable", dismissable});
  showOptions(host, state);
  Placed placed;
  // A name that is not found gives default bounds, so the helper still returns.
  placed.heading = host.find("Winter League").value_or(Bounds{});
  placed.button = host.find("Play").value_or(Bounds{});
  placed.footer = host.find("Terms at talvek.example/terms.").value_or(Bounds{});
  return placed;
}

// At 551 the box is 0.4 * 551 = 220.4 and the footer 30 + 440.8 = 470.8. At 1366 and 1400 both are
// sized from 1000, hence the same 400 and 830.
TEST(OptionsScreen, TheLayoutTurnsWideOver550AndSizesItsBoxesFromAtMost1000) {
  const struct {
    double width, height;
    bool wide;
    double box;     // the buttons' width
    double footer;  // the footer's width
  } cases[] = {
      {550, 844, false, 550 - 48, 550 - 48},
      {551, 844, true, 0.4 * 551, 30 + 0.8 * 551},
      {1366, 1024, true, 400, 830},
      {1400, 1024, true, 400, 830},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width);
    const Placed placed = placeAt(c.width, c.height, false);
    EXPECT_NEAR(placed.button.width, c.box, 0.5);
    EXPECT_NEAR(placed.footer.width, c.footer, 0.5);
    EXPECT_NEAR(placed.footer.centerX(), c.width / 2, 0.5);
    if (c.wide) {
      // The buttons' box stands right of the header's, past the gap of 30.
      EXPECT_NEAR(placed.button.x, placed.heading.x + c.box + 30, 0.5);
      // The two boxes and their gap are centred as one row: at 1366 the heading starts at (1366 -
      // 800 - 30) / 2 = 268.
      EXPECT_NEAR(placed.heading.x, (c.width - 2 * c.box - 30) / 2, 0.5);
    } else {
      // Narrow blocks start at the safe area's side inset of 24, which is also why their width is
      // 550 - 48.
      EXPECT_NEAR(placed.heading.x, 24, 0.5);
      EXPECT_NEAR(placed.button.x, 24, 0.5);
      EXPECT_GT(placed.button.y, placed.heading.y + placed.heading.height);
    }
  }
}

TEST(OptionsScreen, TheCrossAddsAGapAboveTheFirstSlotOnlyWhenWide) {
  // The buttons block grows by 10 at its top and stays centred: its first button moves down 5.
  const Placed wideOpen = placeAt(800, 600, false);
  const Placed wideClosable = placeAt(800, 600, true);
  // The taller block starts 5 higher and its first button sits 10 lower inside it, which leaves 5
  // down.
  EXPECT_NEAR(wideClosable.button.y - wideOpen.button.y, 5, 0.5);
  const Placed narrowOpen = placeAt(390, 844, false);
  const Placed narrowClosable = placeAt(390, 844, true);
  // The narrow layout has no gap above the slots with or without the cross, so nothing moves.
  EXPECT_NEAR(narrowClosable.button.y, narrowOpen.button.y, 0.5);
}

}  // namespace
}  // namespace sdkui::testing
