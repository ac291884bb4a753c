// The legal agreement with a hardware keyboard alone: Tab walks the links, the agreement line and
// Next in reading order, Space ticks the line, Enter follows a link and presses Next; nothing
// here touches the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/test_host.h"

namespace sdkui {
namespace {

using testing::TestHost;

class LegalKeyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    TestHost::Options options;
    options.initialRoute = "/legal";
    host_ = std::make_unique<TestHost>(options);
    ASSERT_TRUE(host_->waitForCall("requestinitialstate").has_value());
    host_->sendState("LegalScreen", {{"heading", "Before you play"},
                                     {"checkbox", "I agree"},
                                     {"next", "NEXT"},
                                     {"linkheading", "Documents"},
                                     {"link1", "Terms"},
                                     {"link1url", "https://example.com/terms"},
                                     {"link3", "Privacy"},
                                     {"link3url", "https://example.com/privacy"}});
    ASSERT_TRUE(host_->waitUntil([&] { return focused().empty() && host_->sees("NEXT"); }));
    host_->takeCalls();
  }

  // The name of the node that has the focus, "" for none.
  std::string focused() const {
    for (const std::string& line : host_->accessibilityTree()) {
      if (line.find("focused]") != std::string::npos) return line.substr(0, line.find(" ["));
    }
    return "";
  }

  std::string press(int key, uint32_t modifiers = 0) {
    EXPECT_EQ(host_->key(key, modifiers), SDKUI_OK);
    host_->waitFrame();
    return focused();
  }

  std::unique_ptr<TestHost> host_;
};

TEST_F(LegalKeyboard, TabsThroughTheScreenTicksTheBoxAndPressesNext) {
  EXPECT_EQ(press(SDKUI_KEY_TAB), R"(link "Terms")");
  EXPECT_EQ(press(SDKUI_KEY_TAB), R"(link "Privacy")");
  EXPECT_EQ(press(SDKUI_KEY_TAB), R"(checkbox "I agree")");
  // Next is greyed until the box is ticked, and Enter on it would do nothing: Tab passes it by.
  EXPECT_EQ(press(SDKUI_KEY_TAB), R"(link "Terms")");
  EXPECT_EQ(press(SDKUI_KEY_TAB, SDKUI_KEY_MOD_SHIFT), R"(checkbox "I agree")");

  press(SDKUI_KEY_SPACE);
  const std::vector<std::string> tree = host_->accessibilityTree();
  EXPECT_NE(std::find(tree.begin(), tree.end(), R"(checkbox "I agree" [checked focused])"),
            tree.end());
  EXPECT_EQ(press(SDKUI_KEY_TAB), R"(button "NEXT")");
  press(SDKUI_KEY_ENTER);
  ASSERT_TRUE(host_->waitForCall("next").has_value());

  // Shift+Tab goes back through the links, and Enter follows one.
  press(SDKUI_KEY_TAB, SDKUI_KEY_MOD_SHIFT);
  EXPECT_EQ(press(SDKUI_KEY_TAB, SDKUI_KEY_MOD_SHIFT), R"(link "Privacy")");
  press(SDKUI_KEY_ENTER);
  const auto url = host_->waitForCall("urltap");
  ASSERT_TRUE(url.has_value());
  EXPECT_EQ(url->argument, Value("https://example.com/privacy"));
  // Escape means nothing on a screen without a close cross.
  press(SDKUI_KEY_ESCAPE);
  host_->processEvents(50);
  for (const std::string& method : host_->methods()) EXPECT_NE(method, "dismiss");
}

TEST_F(LegalKeyboard, TheLineAndTheLinksTakeTheKeysOfEveryControlAndNoneWithShift) {
  EXPECT_EQ(press(SDKUI_KEY_TAB), R"(link "Terms")");
  press(SDKUI_KEY_SPACE, SDKUI_KEY_MOD_SHIFT);
  press(SDKUI_KEY_ENTER, SDKUI_KEY_MOD_SHIFT);
  EXPECT_TRUE(host_->methods().empty());
  press(SDKUI_KEY_SPACE);
  EXPECT_EQ(host_->methods(), std::vector<std::string>{"urltap"});
  press(SDKUI_KEY_TAB);
  EXPECT_EQ(press(SDKUI_KEY_TAB), R"(checkbox "I agree")");
  const auto shows = [&](const char* line) {
    const std::vector<std::string> tree = host_->accessibilityTree();
    return std::find(tree.begin(), tree.end(), line) != tree.end();
  };
  press(SDKUI_KEY_SPACE, SDKUI_KEY_MOD_SHIFT);
  EXPECT_TRUE(shows(R"(checkbox "I agree" [unchecked focused])"));
  press(SDKUI_KEY_ENTER);
  EXPECT_TRUE(shows(R"(checkbox "I agree" [checked focused])"));
}

TEST_F(LegalKeyboard, AScreenReadersDoubleTapTicksTheBoxAndPressesOnlyAnEnabledNext) {
  EXPECT_EQ(host_->activate("NEXT"), SDKUI_OK);
  host_->processEvents(50);
  EXPECT_TRUE(host_->methods().empty());
  EXPECT_EQ(host_->activate("I agree"), SDKUI_OK);
  ASSERT_TRUE(host_->waitUntil([&] {
    const auto tree = host_->accessibilityTree();
    return std::find(tree.begin(), tree.end(), R"(button "NEXT")") != tree.end();
  }));
  EXPECT_EQ(host_->activate("NEXT"), SDKUI_OK);
  EXPECT_TRUE(host_->waitForCall("next").has_value());
  EXPECT_EQ(host_->activate("Terms"), SDKUI_OK);
  EXPECT_TRUE(host_->waitForCall("urltap").has_value());
}

}  // namespace
}  // namespace sdkui
