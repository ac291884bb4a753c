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

// One screen to read: the route that opens it, the screen type its state is addressed to, that
// state, and the lines it must read as. The expected tree serves twice, as the condition treeOf
// waits for and as the value the test compares.
struct Case {
  const char* route;
  const char* screenType;
  State state;
  Tree expected;
};

// Puts each node on its own indented line, so that a failure shows the tree as a list.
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
  // The state is sent only after the screen has asked for it, which shows that the screen is up. A
  // missing request is recorded as a failure, but the function goes on and still returns a tree.
  EXPECT_TRUE(host.waitForCall("requestinitialstate").has_value()) << c.route;
  host.sendState(c.screenType, c.state);
  Tree tree;
  // The lambda stores every tree it reads. If the expected one never comes, the last one read is
  // returned, so the caller's comparison shows what the screen really said instead of a bare
  // timeout.
  host.waitUntil([&] { return (tree = host.accessibilityTree()) == c.expected; }, 60);
  return tree;
}

// The empty link2 must leave no node and no gap between its neighbours, and link3 has to read as a
// link although it has no address. The quotes in the checkbox text test the escaping.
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

// In these raw strings a backslash stands for itself, so \" is exactly what the tree prints for a
// quote within a name. Nothing in the state ticks the box, hence "unchecked" and a disabled NEXT.
const Tree kLegalTree = {
    R"(heading "Before you play")",
    R"(text "Read the documents.")",
    R"(text "Documents")",
    R"(link "Terms")",
    R"(link "Privacy")",
    R"(checkbox "I accept \"both\" documents" [unchecked])",
    R"(button "NEXT" [disabled])",
};

// The form with an error and the agreement ticked by the host.
const State kUpgradeForm = {{"logo", "assets/images/close.png"},
                            {"heading", "Upgrade a purchase"},
                            {"subheading", "Tell us about it."},
                            {"email", "E-mail"},
                            {"emailplaceholder", "you@example.com"},
                            {"emailerror", "Not an address"},
                            {"receiptheading", "Receipt"},
                            {"receiptbutton", "Attach"},
                            {"receiptdescription", "A photo of it. "},
                            {"receiptlink", "Which photos?"},
                            {"transactionidheading", "Transaction"},
                            {"transactionidplaceholder", "ID"},
                            {"transactioniddescription", "On the receipt."},
                            {"detailsheading", "Details"},
                            {"detailsplaceholder", "More about it"},
                            {"policy", "I accept the [terms]."},
                            {"policychecked", true},
                            {"submit", "Send"},
                            {"requiredstring", "*"},
                            {"dismissable", true}};

// Text fields take the name of their heading, and the placeholders are not read. The required mark
// "*" follows E-mail, Receipt and Transaction but not Details. The receipt description and its
// link read as one text, with the link again as its own node. The brackets in the policy text
// vanish from the checkbox name and mark the words that become the link "terms".
const Tree kUpgradeFormTree = {
    R"(heading "Upgrade a purchase")",
    R"(text "Tell us about it.")",
    R"(text "E-mail")",
    R"(text "*")",
    R"(textfield "E-mail")",
    R"(text "Not an address")",
    R"(text "Receipt")",
    R"(text "*")",
    R"(text "A photo of it. Which photos?")",
    R"(link "Which photos?")",
    R"(button "Attach")",
    R"(text "Transaction")",
    R"(text "*")",
    R"(text "On the receipt.")",
    R"(textfield "Transaction")",
    R"(text "Details")",
    R"(textfield "Details")",
    R"(checkbox "I accept the terms." [checked])",
    R"(link "terms")",
    R"(button "Send")",
    R"(button "Close")",
};

TEST(ScreenReader, ReadsEveryScreenInOrderWithRolesNamesAndStates) {
  // Several cases pin down what is not read or what replaces something. A button in the loading
  // style reads as a nameless busy progressbar instead of "Later", and button1's subtitle is not
  // read. A button with visible set to false is missing, and a loading text on the options screen
  // leaves only the progressbar, without heading or Close. Two intro slides bring slide buttons
  // with the first selected, while a single slide brings none. With done set, the form reads its
  // closing heading and text in place of the fields.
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
      {"/othergames",
       "OtherGamesScreen",
       {{"heading", "More from the studio"},
        {"subheading", "Pick a game."},
        {"games", "skyharbor,dunecrawler,mossgrove,starlance"},
        {"dismissable", true}},
       {R"(heading "More from the studio")", R"(text "Pick a game.")", R"(button "skyharbor")",
        R"(button "dunecrawler")", R"(button "mossgrove")", R"(button "starlance")",
        R"(button "Close")"}},
      {"/legacyupgraderequest", "LegacyUpgradeRequestScreen", kUpgradeForm, kUpgradeFormTree},
      {"/legacyupgraderequest",
       "LegacyUpgradeRequestScreen",
       {{"logo", "assets/images/close.png"},
        {"heading", "Upgrade"},
        {"done", true},
        {"doneheading", "Thank you"},
        {"donesubheading", "We will write."},
        {"dismissable", true}},
       {R"(heading "Thank you")", R"(text "We will write.")", R"(button "Close")"}},
  };
  for (const Case& c : cases) {
    // treeOf starts a new TestHost for each case, so no state carries over between cases that
    // share a route.
    const Tree tree = treeOf(c);
    EXPECT_EQ(tree, c.expected) << c.route << " reads\n" << joined(tree);
  }
}

// Uses the state and expected tree of the narrow layout at 1366 by 1024, so a layout that moves
// items on screen must still keep their reading order.
TEST(ScreenReader, ReadsTheWideLegalLayoutInTheSameOrder) {
  const Tree tree = treeOf({"/legal", "LegalScreen", kLegal, kLegalTree}, 1366, 1024);
  EXPECT_EQ(tree, kLegalTree) << joined(tree);
}

TEST(ScreenReader, ReadsTheWideFormsLogoFirstNamedByTheHeading) {
  // Beside the content rather than above the heading, the logo stands alone.
  Tree expected = kUpgradeFormTree;
  // The image goes in front of the 21 nodes of the narrow form, making 22. It has to be added
  // before treeOf runs, because treeOf waits for the tree in its case.
  expected.insert(expected.begin(), R"(image "Upgrade a purchase")");
  const Tree tree =
      treeOf({"/legacyupgraderequest", "LegacyUpgradeRequestScreen", kUpgradeForm, expected},
             1366, 1024);
  EXPECT_EQ(tree, expected) << joined(tree);
}

}  // namespace
}  // namespace sdkui
