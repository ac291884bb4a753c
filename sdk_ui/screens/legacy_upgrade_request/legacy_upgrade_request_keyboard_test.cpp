// The legacy upgrade request form with a hardware keyboard alone: Tab walks the fields, the
// receipt's link and button, the agreement box and its link, Send and the close cross in reading
// order; typing goes into the focused field, Space ticks the box and Enter sends the form.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "testing/test_host.h"

namespace sdkui {
namespace {

using testing::TestHost;

class LegacyUpgradeRequestKeyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    TestHost::Options options;
    options.initialRoute = "/legacyupgraderequest";
    // A small phone: the lower controls are out of view until the focus brings them in.
    options.display.width = 320;
    options.display.height = 568;
    host_ = std::make_unique<TestHost>(options);
    ASSERT_TRUE(host_->waitForCall("requestinitialstate").has_value());
    host_->sendState("LegacyUpgradeRequestScreen", {{"heading", "Upgrade a purchase"},
                                                    {"email", "E-mail"},
                                                    {"receiptheading", "Receipt"},
                                                    {"receiptbutton", "Attach"},
                                                    {"receiptdescription", "A photo of it. "},
                                                    {"receiptlink", "Which photos?"},
                                                    {"transactionidheading", "Transaction"},
                                                    {"detailsheading", "Details"},
                                                    {"policy", "I accept the [terms]."},
                                                    {"submit", "Send"},
                                                    {"dismissable", true}});
    ASSERT_TRUE(host_->waitUntil([&] { return focused().empty() && host_->sees("Send"); }));
    host_->takeCalls();
  }

  // The node that has the focus, without its states; "" for none.
  std::string focused() const {
    for (const std::string& line : host_->accessibilityTree()) {
      if (line.find("focused]") != std::string::npos) return line.substr(0, line.find(" ["));
    }
    return "";
  }

  bool reads(const std::string& line) const {
    const std::vector<std::string> tree = host_->accessibilityTree();
    return std::find(tree.begin(), tree.end(), line) != tree.end();
  }

  std::string press(int key, uint32_t modifiers = 0) {
    EXPECT_EQ(host_->key(key, modifiers), SDKUI_OK);
    host_->waitFrame();
    return focused();
  }

  std::unique_ptr<TestHost> host_;
};

TEST_F(LegacyUpgradeRequestKeyboard, TabsThroughTheFormTypesTicksAndSends) {
  EXPECT_EQ(press(SDKUI_KEY_TAB), R"(textfield "E-mail")");
  ASSERT_EQ(host_->type("ada@example.com"), SDKUI_OK);
  EXPECT_EQ(press(SDKUI_KEY_TAB), R"(link "Which photos?")");
  EXPECT_EQ(press(SDKUI_KEY_TAB), R"(button "Attach")");
  EXPECT_EQ(press(SDKUI_KEY_TAB), R"(textfield "Transaction")");
  ASSERT_EQ(host_->type("4F7K-22QX"), SDKUI_OK);
  EXPECT_EQ(press(SDKUI_KEY_TAB), R"(textfield "Details")");
  ASSERT_EQ(host_->type("bought in 2019"), SDKUI_OK);
  // Tab leaves the many-line field rather than typing into it.
  EXPECT_EQ(press(SDKUI_KEY_TAB), R"(checkbox "I accept the terms.")");
  EXPECT_TRUE(reads(R"(checkbox "I accept the terms." [unchecked focused])"));
  press(SDKUI_KEY_SPACE);
  EXPECT_TRUE(reads(R"(checkbox "I accept the terms." [checked focused])"));
  EXPECT_EQ(press(SDKUI_KEY_TAB), R"(link "terms")");
  EXPECT_EQ(press(SDKUI_KEY_TAB), R"(button "Send")");
  // The focused control is scrolled into view on the small display.
  const auto send = host_->find("Send");
  ASSERT_TRUE(send.has_value());
  EXPECT_GE(send->y, 0);
  EXPECT_LE(send->y + send->height, 568);
  EXPECT_TRUE(host_->methods().empty());

  press(SDKUI_KEY_ENTER);
  const auto call = host_->waitForCall("submit");
  ASSERT_TRUE(call.has_value());
  EXPECT_EQ(call->argument, Value(ValueList{Value("ada@example.com"), Value(""),
                                            Value("bought in 2019"), Value(true),
                                            Value("4F7K-22QX")}));

  EXPECT_EQ(press(SDKUI_KEY_TAB), R"(button "Close")");
  EXPECT_EQ(press(SDKUI_KEY_TAB, SDKUI_KEY_MOD_SHIFT), R"(button "Send")");
  press(SDKUI_KEY_ESCAPE);
  EXPECT_TRUE(host_->waitForCall("dismiss").has_value());
}

}  // namespace
}  // namespace sdkui
