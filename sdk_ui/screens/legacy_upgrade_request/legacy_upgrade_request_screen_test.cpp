// The legacy upgrade request form seen from a native host: what "submit" sends, the frames that
// follow the typing and the errors, the receipt picture, the closing message, the busy flag, the
// two layouts and the log that never holds what the user typed.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>

#include "screens/legacy_upgrade_request/legacy_upgrade_request_look.h"
#include "testing/test_host.h"

namespace sdkui::testing {
namespace {

constexpr const char* kScreen = "LegacyUpgradeRequestScreen";

// A display tall enough to show the whole form without scrolling.
TestHost::Options tallDisplay(double width = 390, double height = 2000) {
  TestHost::Options options;
  options.display.width = width;
  options.display.height = height;
  return options;
}

State formTexts() {
  return {{"heading", "Upgrade a purchase"},
          {"subheading", "Tell us about it"},
          {"email", "E-mail"},
          {"emailplaceholder", "you@example.com"},
          {"receiptheading", "Receipt"},
          {"receiptbutton", "Attach"},
          {"receiptdescription", "A photo of it. "},
          {"receiptlink", "Which photos?"},
          {"detailsheading", "Details"},
          {"detailsplaceholder", "More about it"},
          {"transactionidheading", "Transaction"},
          {"transactionidplaceholder", "ID"},
          {"transactioniddescription", "On the receipt."},
          {"submit", "Send"},
          {"dismissable", true},
          {"policy", "I accept the [terms]."},
          {"requiredstring", "REQ"}};
}

ValueList submitted(std::string email, std::string path, std::string details, bool ticked,
                    std::string transaction) {
  return {Value(std::move(email)), Value(std::move(path)), Value(std::move(details)), Value(ticked),
          Value(std::move(transaction))};
}

QImage solidPicture(QColor colour, int width = 100, int height = 80) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(colour);
  return picture;
}

bool near(QColor a, QColor b, int tolerance = 12) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

class LegacyUpgradeRequestScreenTest : public ::testing::Test {
 protected:
  explicit LegacyUpgradeRequestScreenTest(TestHost::Options options = tallDisplay())
      : host(options) {}

  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    ASSERT_EQ(host.push("/legacyupgraderequest"), SDKUI_OK);
    const auto asked = host.waitForCall("requestinitialstate");
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->argument, Value(kScreen));
    host.sendState(kScreen, formTexts());
    ASSERT_TRUE(host.waitUntil([&] { return host.sees("Upgrade a purchase"); }));
    // The route's entrance is over once the route beneath no longer shows.
    ASSERT_TRUE(host.waitUntil([&] { return !host.sees("unknown route"); }));
    host.takeCalls();
  }

  QImage frame() {
    const QString path = folder.filePath(QStringLiteral("frame.png"));
    EXPECT_EQ(host.grab(path.toUtf8().constData()), SDKUI_OK);
    return QImage(path);
  }

  QColor pixel(double x, double y) {
    return frame().pixelColor(static_cast<int>(x), static_cast<int>(y));
  }

  // The colour of the frame around the field named `name`; the details field's text sits 20
  // pixels inside its frame, the one-line fields' text fills theirs.
  QColor frameColour(const char* name, double inset) {
    const auto field = host.find(name);
    EXPECT_TRUE(field.has_value()) << name;
    if (!field) return {};
    host.waitFrame();
    // The frame's left edge, half-way down.
    return pixel(field->x - inset + 0.5, field->centerY());
  }

  // Taps the field named `name` and types `text` into it.
  void typeInto(const char* name, const char* text) {
    ASSERT_EQ(host.tap(name), SDKUI_OK) << name;
    host.processEvents(20);
    ASSERT_EQ(host.type(text), SDKUI_OK);
  }

  std::optional<RecordedCall> submit() {
    host.takeCalls();
    EXPECT_EQ(host.tap("Send"), SDKUI_OK);
    return host.waitForCall("submit");
  }

  QString writePicture(const QString& name, const QImage& picture, const char* format = "PNG") {
    const QString path = folder.filePath(name);
    EXPECT_TRUE(picture.save(path, format));
    return path;
  }

  // The middle of the 200 by 200 box, 110 above the button that picks another picture.
  QColor receiptCentre() {
    const auto button = host.find("Attach");
    EXPECT_TRUE(button.has_value());
    if (!button) return {};
    return pixel(button->centerX(), button->y - 110);
  }

  QTemporaryDir folder;
  TestHost host;
};

TEST_F(LegacyUpgradeRequestScreenTest, AnUntouchedFormSubmitsEmptyTextsAndNoTick) {
  const auto call = submit();
  ASSERT_TRUE(call.has_value());
  EXPECT_EQ(call->argument, Value(submitted("", "", "", false, "")));
}

TEST_F(LegacyUpgradeRequestScreenTest, TheCloseCrossShowsWhileDismissableAndSendsDismiss) {
  ASSERT_EQ(host.tap("Close"), SDKUI_OK);
  EXPECT_TRUE(host.waitForCall("dismiss").has_value());
  host.sendState(kScreen, {{"dismissable", false}});
  ASSERT_TRUE(host.waitUntil([&] { return !host.sees("Close"); }));
}

TEST_F(LegacyUpgradeRequestScreenTest, EachFieldTakesItsOwnTypingAndSubmitSendsThemInOrder) {
  typeInto("E-mail", "ada@example.com");
  typeInto("Transaction", "4F7K-22QX");
  typeInto("Details", "bought in 2019");
  ASSERT_EQ(host.tap("I accept the terms."), SDKUI_OK);  // the agreement box
  const auto call = submit();
  ASSERT_TRUE(call.has_value());
  EXPECT_EQ(call->argument,
            Value(submitted("ada@example.com", "", "bought in 2019", true, "4F7K-22QX")));
  // The box's tick stays the screen's own business; the host heard only "submit".
  EXPECT_EQ(host.methods(), std::vector<std::string>{"submit"});
}

TEST_F(LegacyUpgradeRequestScreenTest, EachFieldTakesNoMoreThanItsBound) {
  // Typed at once and a letter at a time; a pair of UTF-16 units is never split at the bound.
  const std::string pair = "\xF0\x9F\x98\x80";
  typeInto("E-mail", std::string(300, 'a').c_str());
  typeInto("Transaction",
           (std::string(LegacyUpgradeLook::kLineFieldLength - 1, 'b') + pair).c_str());
  typeInto("Details", std::string(5000, 'W').c_str());
  for (int i = 0; i < 3; ++i) ASSERT_EQ(host.type("W"), SDKUI_OK);
  const auto call = submit();
  ASSERT_TRUE(call.has_value());
  const auto* values = call->argument.as<ValueList>();
  ASSERT_TRUE(values != nullptr && values->size() == 5);
  EXPECT_EQ((*values)[0], Value(std::string(LegacyUpgradeLook::kLineFieldLength, 'a')));
  EXPECT_EQ((*values)[4], Value(std::string(LegacyUpgradeLook::kLineFieldLength - 1, 'b')));
  EXPECT_EQ((*values)[2], Value(std::string(LegacyUpgradeLook::kDetailsLength, 'W')));
  // Room again once a letter goes.
  ASSERT_EQ(host.type("\bxy"), SDKUI_OK);
  const auto again = submit();
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->argument.as<ValueList>()->at(2),
            Value(std::string(LegacyUpgradeLook::kDetailsLength - 1, 'W') + "x"));
}

TEST_F(LegacyUpgradeRequestScreenTest, FramesTurnAmberWithTextGreyWithoutAndRedWithAnError) {
  const QColor grey(0x50, 0x50, 0x50), amber(0xFF, 0xAB, 0x00), red(0xFC, 0x55, 0x55);
  const struct {
    const char* name;
    const char* errorKey;
    double inset;
  } fields[] = {{"E-mail", "emailerror", 0},
                {"Transaction", "transactioniderror", 0},
                {"Details", "detailserror", 20}};
  for (const auto& f : fields) {
    SCOPED_TRACE(f.name);
    EXPECT_TRUE(near(frameColour(f.name, f.inset), grey));
    typeInto(f.name, "x");
    EXPECT_TRUE(near(frameColour(f.name, f.inset), amber));
    ASSERT_EQ(host.type("\b"), SDKUI_OK);
    EXPECT_TRUE(near(frameColour(f.name, f.inset), grey));

    host.sendState(kScreen, {{f.errorKey, "wrong"}});
    EXPECT_TRUE(near(frameColour(f.name, f.inset), red));
    ASSERT_EQ(host.type("y"), SDKUI_OK);
    EXPECT_TRUE(near(frameColour(f.name, f.inset), red));
    host.sendState(kScreen, {{f.errorKey, ""}});
    EXPECT_TRUE(near(frameColour(f.name, f.inset), amber));
  }
}

TEST_F(LegacyUpgradeRequestScreenTest, TheDetailsFieldGrowsUpToEightLinesThenScrolls) {
  // The agreement box follows the details field, so its distance from the e-mail field tells the
  // details field's height.
  auto heightWith = [&](int lines) {
    std::string text = "line 1";
    for (int line = 2; line <= lines; ++line) text += "\nline " + std::to_string(line);
    typeInto("Details", text.c_str());
    host.waitFrame();
    const double height = host.find("I accept the terms.")->y - host.find("E-mail")->y;
    for (size_t i = 0; i < text.size(); ++i) host.type("\b");
    return height;
  };
  const double one = heightWith(1);
  const double line = heightWith(2) - one;
  // The typed lines are as high as the hint's, T.body's 1.3 times the size.
  EXPECT_NEAR(line, 14 * 1.3, 0.5);
  EXPECT_NEAR(heightWith(8), one + 7 * line, 0.5);
  EXPECT_NEAR(heightWith(12), one + 7 * line, 0.5);
  EXPECT_NEAR(heightWith(1), one, 0.5);
}

TEST_F(LegacyUpgradeRequestScreenTest, OnlyTheDetailsSectionGoesWithoutTheRequiredMark) {
  // The heading row sits 5 pixels above the control; the mark is the only red in it.
  // `under` names what follows the heading row: the field, or the description when there is one.
  auto redInHeadingRow = [&](const char* under, double inset) {
    const auto bounds = host.find(under);
    EXPECT_TRUE(bounds.has_value()) << under;
    if (!bounds) return 0;
    const QImage picture = frame();
    int red = 0;
    const int bottom = static_cast<int>(bounds->y - inset - 5);
    for (int y = bottom - 21; y < bottom; ++y) {
      for (int x = static_cast<int>(bounds->x); x < bounds->x + bounds->width; ++x) {
        const QColor c = picture.pixelColor(x, y);
        red += (c.red() > 120 && c.green() < c.red() / 2 && c.blue() < c.red() / 2) ? 1 : 0;
      }
    }
    return red;
  };
  EXPECT_GT(redInHeadingRow("E-mail", 0), 10);
  EXPECT_GT(redInHeadingRow("On the receipt.", 0), 10);
  EXPECT_EQ(redInHeadingRow("Details", 20), 0);
  host.sendState(kScreen, {{"requiredstring", ""}});
  host.waitFrame();
  EXPECT_EQ(redInHeadingRow("E-mail", 0), 0);
}

TEST_F(LegacyUpgradeRequestScreenTest, TheSamePathIsNotReadAgainAndAnEmptyOneShowsThePlainButton) {
  const QString path = writePicture(QStringLiteral("receipt.png"), solidPicture(Qt::red));
  host.sendState(kScreen, {{"imagepath", path.toStdString()}});
  ASSERT_TRUE(host.waitUntil([&] { return near(receiptCentre(), Qt::red); }));

  // The file changes on the device, but the same path reads nothing.
  writePicture(QStringLiteral("receipt.png"), solidPicture(Qt::blue));
  host.sendState(kScreen, {{"imagepath", path.toStdString()}, {"heading", "Again"}});
  ASSERT_TRUE(host.waitUntil([&] { return host.sees("Again"); }));
  host.processEvents(200);
  host.waitFrame();
  EXPECT_TRUE(near(receiptCentre(), Qt::red));

  // "" brings back the plain button where the picture was; the path again reads the new file.
  const auto withPicture = host.find("Attach");
  host.sendState(kScreen, {{"imagepath", ""}});
  ASSERT_TRUE(host.waitUntil([&] { return host.find("Attach")->y < withPicture->y - 100; }));
  host.sendState(kScreen, {{"imagepath", path.toStdString()}});
  ASSERT_TRUE(host.waitUntil([&] { return near(receiptCentre(), Qt::blue); }));

  // Both buttons pick a picture.
  host.takeCalls();
  ASSERT_EQ(host.tap("Attach"), SDKUI_OK);
  EXPECT_TRUE(host.waitForCall("pickproof").has_value());
  EXPECT_EQ(submit()->argument, Value(submitted("", path.toStdString(), "", false, "")));
}

TEST_F(LegacyUpgradeRequestScreenTest, AnUnreadableFileShowsNoPictureAndTheFormGoesOn) {
  const QString damaged = folder.filePath(QStringLiteral("damaged.jpg"));
  QFile file(damaged);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("\xFF\xD8\xFF\xE0 this is not the rest of a picture");
  file.close();
  for (const QString& path : {damaged, folder.filePath(QStringLiteral("missing.png"))}) {
    host.sendState(kScreen, {{"imagepath", path.toStdString()}});
    host.processEvents(300);
    ASSERT_TRUE(host.waitFrame());
    // The white block with its empty box, and the button under it.
    EXPECT_TRUE(near(receiptCentre(), Qt::white));
    EXPECT_EQ(submit()->argument, Value(submitted("", path.toStdString(), "", false, "")));
  }
}

TEST_F(LegacyUpgradeRequestScreenTest, TheClosingMessageHidesTheFormAndKeepsWhatWasTyped) {
  typeInto("E-mail", "kept@example.com");
  typeInto("Details", "kept details");
  host.sendState(kScreen, {{"doneheading", "Request sent"}, {"donesubheading", "Thanks"}});
  ASSERT_TRUE(host.waitUntil([&] { return host.sees("Request sent"); }));
  EXPECT_TRUE(host.sees("Thanks"));
  EXPECT_FALSE(host.sees("Send"));
  EXPECT_FALSE(host.sees("E-mail"));
  EXPECT_FALSE(host.sees("Upgrade a purchase"));

  host.sendState(kScreen, {{"doneheading", ""}});
  ASSERT_TRUE(host.waitUntil([&] { return host.sees("Send"); }));
  EXPECT_FALSE(host.sees("Request sent"));
  EXPECT_EQ(submit()->argument,
            Value(submitted("kept@example.com", "", "kept details", false, "")));
}

TEST_F(LegacyUpgradeRequestScreenTest, WhileLoadingOnlySubmitIgnoresTaps) {
  host.sendState(kScreen, {{"loading", true}});
  ASSERT_TRUE(host.waitFrame());
  ASSERT_EQ(host.tap("Send"), SDKUI_OK);
  ASSERT_EQ(host.tap("Attach"), SDKUI_OK);
  ASSERT_EQ(host.tap("Which photos?"), SDKUI_OK);
  ASSERT_EQ(host.tap("terms"), SDKUI_OK);
  ASSERT_TRUE(host.waitUntil([&] { return host.calls().size() >= 3; }));
  host.processEvents(100);
  EXPECT_EQ(host.methods(), (std::vector<std::string>{"pickproof", "morereceiptinfo", "policy"}));
  ASSERT_EQ(host.tap("I accept the terms."), SDKUI_OK);

  host.sendState(kScreen, {{"loading", false}});
  ASSERT_TRUE(host.waitFrame());
  EXPECT_EQ(submit()->argument, Value(submitted("", "", "", true, "")));
  // The host's own value wins over the tap.
  host.sendState(kScreen, {{"policychecked", false}});
  EXPECT_EQ(submit()->argument, Value(submitted("", "", "", false, "")));
}

TEST_F(LegacyUpgradeRequestScreenTest, PlainTextBeforeTheLinkTogglesAndTheRestDoesNothing) {
  host.sendState(kScreen, {{"policy", "Please accept the [privacy rules] now"}});
  ASSERT_TRUE(host.waitUntil([&] { return host.sees("privacy rules"); }));
  const auto link = host.find("privacy rules");
  ASSERT_TRUE(link.has_value());
  // Left of the link: "Please accept the " toggles; right of it: " now" does nothing.
  ASSERT_EQ(host.tapAt(link->x - 20, link->centerY()), SDKUI_OK);
  host.processEvents(50);
  EXPECT_EQ(submit()->argument, Value(submitted("", "", "", true, "")));
  ASSERT_EQ(host.tapAt(link->x + link->width + 12, link->centerY()), SDKUI_OK);
  host.processEvents(50);
  EXPECT_EQ(submit()->argument, Value(submitted("", "", "", true, "")));
  EXPECT_EQ(host.methods(), std::vector<std::string>{"submit"});
}

TEST_F(LegacyUpgradeRequestScreenTest, AWrongTypeStopsTheCopyAtItsKeyAndDoesNotRedraw) {
  for (const State& state :
       {State{{"heading", "Taken"}, {"dismissable", "yes"}, {"policyerror", "Lost"}},
        State{{"heading", "Taken"}, {"imagepath", 3}}}) {
    host.clearLog();
    host.sendState(kScreen, state);
    EXPECT_EQ(host.countLog("sdkui Call Error: "), 1);
    host.waitFrame();
    EXPECT_TRUE(host.sees("Upgrade a purchase"));
  }
  // The next redraw shows the keys taken before the failure, and none after it.
  host.sendState(kScreen, {{"subheading", "Redrawn"}});
  ASSERT_TRUE(host.waitUntil([&] { return host.sees("Redrawn"); }));
  EXPECT_TRUE(host.sees("Taken"));
  EXPECT_TRUE(host.sees("Send"));
  EXPECT_FALSE(host.sees("Lost"));
  EXPECT_EQ(submit()->argument, Value(submitted("", "", "", false, "")));
}

TEST_F(LegacyUpgradeRequestScreenTest, NoTypedTextReachesTheLogEvenWhenSubmitFails) {
  host.answer("submit",
              Envelope::error("rejected", "the host refused the request", Value("see the server")));
  typeInto("E-mail", "zq-secret-mail@example.test");
  typeInto("Transaction", "ZQ-SECRET-ID-77");
  typeInto("Details", "zq secret details line");
  host.clearLog();
  ASSERT_TRUE(submit().has_value());
  ASSERT_TRUE(host.waitUntil([&] { return host.countLog(" error: ") > 0; }));
  host.processEvents(100);
  for (const std::string& line : host.logLines()) {
    for (const char* typed : {"zq-secret-mail", "ZQ-SECRET-ID", "zq secret details", "secret"}) {
      EXPECT_EQ(line.find(typed), std::string::npos) << line;
    }
  }
  EXPECT_EQ(host.countLog("sdkui error: "), 1);
}

TEST(LegacyUpgradeRequestLayoutOnScreen, Narrow800HasTheLogoAboveAndWide801BesideTheContent) {
  const struct {
    double width;
    double headingX, headingY, fieldWidth;
  } cases[] = {
      // Margins 24 and 15; no logo picture, so the narrow head starts with the 20 gap.
      {800, 24 + (752 - 400) / 2.0, 15 + 20, 400},
      // The row of logo 137, gap 20 and content 450, centred, 100 down.
      {801, 24 + (753 - 607) / 2.0 + 157, 15 + 100 + 20, 450},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    TestHost host(tallDisplay(c.width, 600));
    ASSERT_EQ(host.push("/legacyupgraderequest"), SDKUI_OK);
    host.sendState(kScreen, formTexts());
    ASSERT_TRUE(host.waitUntil([&] { return host.sees("Upgrade a purchase"); }));
    const auto heading = host.find("Upgrade a purchase");
    const auto field = host.find("E-mail");
    ASSERT_TRUE(heading && field);
    EXPECT_NEAR(heading->x, c.headingX, 0.5);
    EXPECT_NEAR(heading->y, c.headingY, 0.5);
    EXPECT_NEAR(field->width, c.fieldWidth, 0.5);
    EXPECT_NEAR(field->x, c.headingX, 0.5);
  }
}

TEST(LegacyUpgradeRequestLayoutOnScreen, TheKeyboardInsetAddsItsHeightAtTheEnd) {
  auto gapUnderSubmitAtTheEnd = [](double keyboard) {
    TestHost::Options options = tallDisplay(390, 600);
    options.display.keyboard_inset = keyboard;
    TestHost host(options);
    EXPECT_EQ(host.push("/legacyupgraderequest"), SDKUI_OK);
    host.sendState(kScreen, formTexts());
    EXPECT_TRUE(host.waitUntil([&] { return host.sees("Upgrade a purchase"); }));
    // Drag the form up as far as it goes, and let it settle at its end.
    host.pointer(SDKUI_POINTER_DOWN, 2, 550);
    for (int y = 540; y >= -3000; y -= 60) {
      host.pointer(SDKUI_POINTER_MOVE, 2, y);
      host.processEvents(5);
    }
    host.processEvents(300);
    host.pointer(SDKUI_POINTER_UP, 2, -3000);
    host.waitUntil([] { return false; }, 90);
    const auto submit = host.find("Send");
    EXPECT_TRUE(submit.has_value());
    return submit ? 600 - (submit->y + submit->height) : -1.0;
  };
  EXPECT_NEAR(gapUnderSubmitAtTheEnd(0), 15, 1);
  EXPECT_NEAR(gapUnderSubmitAtTheEnd(280), 15 + 280, 1);
}

}  // namespace
}  // namespace sdkui::testing
