// What a screen reader reads on each screen filled in by the host: every node with its role, name
// and states, in reading order (heading, explanation, controls top to bottom, the close cross
// last), with the decoration (backgrounds, logos beside their heading, the small arrow) left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/test_host.h"

namespace sdkui {
namespace {

using testing::State;
using testing::TestHost;
using Tree = std::vector<std::string>;

struct Case {
  const char* route;
  const char* screenType;
  State state;
  Tree expected;
};

std::string joined(const Tree& tree) {
  std::string text;
  for (const std::string& line : tree) text += "  " + line + "\n";
  return text;
}

// The tree once the screen has drawn the state; the frames let the screen fade in.
Tree treeOf(const Case& c, double width = 390, double height = 844) {
  TestHost::Options options;
  options.initialRoute = c.route;
  options.display.width = width;
  options.display.height = height;
  TestHost host(options);
  EXPECT_TRUE(host.waitForCall("requestinitialstate").has_value()) << c.route;
  host.sendState(c.screenType, c.state);
  Tree tree;
  host.waitUntil([&] { return (tree = host.accessibilityTree()) == c.expected; }, 60);
  return tree;
}

const State kLegal = {{"background", "assets/images/bg.[orientation].png"},
                      {"logo", "assets/images/close.png"},
                      {"heading", "Before you play"},
                      {"subheading", "Read the documents."},
                      {"checkbox", "I accept \"both\" documents"},
                      {"next", "NEXT"},
                      {"linkheading", "Documents"},
                      {"link1", "Terms"},
                      {"link1url", "https://example.com/terms"},
                      {"link2", ""},
                      {"link3", "Privacy"}};

const Tree kLegalTree = {
    R"(heading "Before you play")",
    R"(text "Read the documents.")",
    R"(text "Documents")",
    R"(link "Terms")",
    R"(link "Privacy")",
    R"(checkbox "I accept \"both\" documents" [unchecked])",
    R"(button "NEXT" [disabled])",
};

TEST(ScreenReader, ReadsEveryScreenInOrderWithRolesNamesAndStates) {
  const Case cases[] = {
      {"/loading",
       "LoadingScreen",
       {{"status", "Checking for updates"}},
       {R"(progressbar "Checking for updates" [busy])"}},
      {"/legal", "LegalScreen", kLegal, kLegalTree},
      {"/notice",
       "NoticeScreen",
       {{"logo", "assets/images/close.png"},
        {"heading", "Update ready"},
        {"subheading", "Restart to play."},
        {"dismissable", true},
        {"button1", "Restart now"},
        {"button1style", "primary"},
        {"button1subtitle", "Takes a minute"},
        {"button2", "Later"},
        {"button2style", "loading"}},
       {R"(heading "Update ready")", R"(text "Restart to play.")", R"(button "Restart now")",
        R"(progressbar "" [busy])", R"(button "Close")"}},
      {"/options",
       "OptionsScreen",
       {{"logo", "assets/images/close.png"},
        {"heading", "Winter League"},
        {"subheading", "Play the season."},
        {"dismissable", true},
        {"footer", "Terms at example.com/terms apply."},
        {"button1", "Play"},
        {"button1style", "primary"},
        {"button2", "Report"},
        {"button2visible", false},
        {"button3", "Restore"},
        {"button3style", "restorelink"}},
       {R"(heading "Winter League")", R"(text "Play the season.")", R"(button "Play")",
        R"(button "Restore")", R"(text "Terms at example.com/terms apply.")",
        R"(link "example.com/terms")", R"(button "Close")"}},
      {"/options",
       "OptionsScreen",
       {{"heading", "Winter League"}, {"dismissable", true}, {"loading", "Restoring"}},
       {R"(progressbar "Restoring" [busy])"}},
      {"/vexamointro",
       "VexamoIntroScreen",
       {{"slide1logo", "assets/images/close.png"},
        {"slide1heading", "Your saves"},
        {"slide1subheading", "Everywhere."},
        {"slide2heading", "Trophies"},
        {"slide2subheading", "Keep them."},
        {"signin", "SIGN IN"},
        {"signup", "Create an account"}},
       {R"(heading "Your saves")", R"(text "Everywhere.")", R"(button "Slide 1" [selected])",
        R"(button "Slide 2")", R"(button "SIGN IN")", R"(link "Create an account")",
        R"(button "Close")"}},
      {"/vexamointro",
       "VexamoIntroScreen",
       {{"slide2heading", "Trophies"}, {"signin", "SIGN IN"}, {"signup", "Create an account"}},
       {R"(heading "Trophies")", R"(button "SIGN IN")", R"(link "Create an account")",
        R"(button "Close")"}},
  };
  for (const Case& c : cases) {
    const Tree tree = treeOf(c);
    EXPECT_EQ(tree, c.expected) << c.route << " reads\n" << joined(tree);
  }
}

TEST(ScreenReader, ReadsTheWideLegalLayoutInTheSameOrder) {
  const Tree tree = treeOf({"/legal", "LegalScreen", kLegal, kLegalTree}, 1366, 1024);
  EXPECT_EQ(tree, kLegalTree) << joined(tree);
}

}  // namespace
}  // namespace sdkui
