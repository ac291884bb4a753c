// The legacy upgrade request form with a hardware keyboard alone: Tab walks the fields, the
// receipt's link and button, the agreement box and its link, Send and the close cross in reading
// order; typing goes into the focused field, Space ticks the box and Enter sends the form.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "screens/legacy_upgrade_request/legacy_upgrade_request_look.h"
#include "testing/test_host.h"
#include "widgets/look.h"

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
  EXPECT_EQ(call->argument,
            Value(ValueList{Value("ada@example.com"), Value(""), Value("bought in 2019"),
                            Value(true), Value("4F7K-22QX")}));

  EXPECT_EQ(press(SDKUI_KEY_TAB), R"(button "Close")");
  EXPECT_EQ(press(SDKUI_KEY_TAB, SDKUI_KEY_MOD_SHIFT), R"(button "Send")");
  press(SDKUI_KEY_ESCAPE);
  EXPECT_TRUE(host_->waitForCall("dismiss").has_value());
}

TEST_F(LegacyUpgradeRequestKeyboard, AFieldShowsTheFocusRingWhenTheKeyboardFocusesItNotATap) {
  QTemporaryDir folder;
  // The middle of the ring's line above the named field, outside the field's frame. The
  // many-line field's text lies inside the frame's padding; a one-line field's fills the frame.
  const auto ringPixel = [&](const char* name) {
    const auto text = host_->find(name);
    EXPECT_TRUE(text.has_value()) << name;
    if (!text) return QColor();
    const double frameTop =
        text->y - (std::string_view(name) == "Details" ? LegacyUpgradeLook::kFieldPadding : 0);
    const QString path = folder.filePath("frame.png");
    EXPECT_EQ(host_->grab(path.toUtf8().constData()), SDKUI_OK);
    return QImage(path).pixelColor(static_cast<int>(text->centerX()),
                                   static_cast<int>(frameTop - kFocusRingGap - 1));
  };
  const QColor unfocused = ringPixel("E-mail");
  ASSERT_NE(unfocused, QColor(Qt::white));

  ASSERT_EQ(host_->tap("E-mail"), SDKUI_OK);
  host_->waitFrame();
  EXPECT_EQ(focused(), R"(textfield "E-mail")");
  EXPECT_EQ(ringPixel("E-mail"), unfocused);
  ASSERT_EQ(host_->type("ada@example.com"), SDKUI_OK);
  host_->waitFrame();
  EXPECT_EQ(ringPixel("E-mail"), unfocused);

  // Tab away and back: the keyboard's focus shows.
  EXPECT_EQ(press(SDKUI_KEY_TAB), R"(link "Which photos?")");
  EXPECT_EQ(press(SDKUI_KEY_TAB, SDKUI_KEY_MOD_SHIFT), R"(textfield "E-mail")");
  EXPECT_EQ(ringPixel("E-mail"), QColor(Qt::white));
  // The many-line field, tapped, shows none; Shift+Tab, which it handles itself, moves the
  // keyboard's focus on, ring and all.
  ASSERT_EQ(host_->tap("Details"), SDKUI_OK);
  host_->waitFrame();
  EXPECT_EQ(focused(), R"(textfield "Details")");
  EXPECT_NE(ringPixel("Details"), QColor(Qt::white));
  EXPECT_EQ(press(SDKUI_KEY_TAB, SDKUI_KEY_MOD_SHIFT), R"(textfield "Transaction")");
  EXPECT_EQ(ringPixel("Transaction"), QColor(Qt::white));
}

}  // namespace
}  // namespace sdkui
