// The recording as a host turns it on through the C interface: its statuses, what each of the
// module's events becomes in the file, what never does, and the file written whole on stop.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "scenario.h"
#include "shell/automation.h"
#include "testing/test_host.h"

namespace sdkui::testing {
namespace {

// Gives an empty string when the file cannot be opened, so to a caller a missing file and an empty
// one look the same. The check made before the first stop in StartAndStopSayWhatIsWrong holds in
// either case.
std::string contentOf(const QString& path) {
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) return {};
  return in.readAll().toStdString();
}

// The steps of a file but its waits, one line each.
std::vector<std::string> stepsOf(const std::string& text) {
  // Works on the layout of the file, not on parsed JSON: a step is a line of its own that starts
  // with four spaces and a brace. Waits are left out because no test here sets the clock, so their
  // lengths would differ from run to run.
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("    {") || line.starts_with("    {\"wait\"")) continue;
    // The comma between steps goes, so that the last step of a file compares like the others; the
    // four spaces of indent go below.
    if (line.ends_with(',')) line.pop_back();
    lines.push_back(line.substr(4));
  }
  return lines;
}

class RecordingTest : public ::testing::Test {
 protected:
  std::string path(const char* name = "session.json") const {
    return folder.filePath(name).toStdString();
  }
  // The string made by path() lives until the call returns, so the pointer passed is good for that
  // long and no longer.
  int start(unsigned flags = 0) { return sdkui_record_start(host.module(), path().c_str(), flags); }
  std::string file(const char* name = "session.json") const {
    return contentOf(QString::fromStdString(path(name)));
  }
  // A failed ASSERT in here leaves only this helper; the test that called it runs on.
  void show(const char* route, const char* type, const State& state, const char* shown) {
    ASSERT_EQ(host.push(route), SDKUI_OK);
    // The state is sent before the wait for the module's request, which gives the file its order:
    // push, send, then the expect of requestinitialstate. Waiting first would turn the last two
    // round and break the lists the tests compare with.
    ASSERT_EQ(host.sendState(type, state), Envelope::success({}));
    ASSERT_TRUE(host.waitForCall("requestinitialstate"));
    ASSERT_TRUE(host.waitUntil([&] { return host.sees(shown); }));
    // Until the fade has ended.
    for (int i = 0; i < 30; ++i) host.waitFrame(100);
  }
  // The calls made after a few more frames.
  void settle() {
    for (int i = 0; i < 3; ++i) host.waitFrame(200);
    host.processEvents(20);
  }

  // Declared before the host so that it is destroyed after it: the folder is still there while the
  // host goes down.
  QTemporaryDir folder;
  TestHost host;
};

// Takes the calls through their states in order: nothing running, starts refused, one running,
// stopped, running again. The order matters, since the same call gives another status in another
// state.
TEST_F(RecordingTest, StartAndStopSayWhatIsWrong) {
  EXPECT_EQ(sdkui_record_stop(host.module()), SDKUI_E_STATE);
  EXPECT_EQ(sdkui_record_start(host.module(), nullptr, 0), SDKUI_E_ARGUMENT);
  EXPECT_EQ(sdkui_record_start(host.module(), "", 0), SDKUI_E_ARGUMENT);
  EXPECT_EQ(start(1u), SDKUI_E_ARGUMENT);  // no such flag
  EXPECT_EQ(start(SDKUI_RECORD_LIMIT_KB(SDKUI_RECORD_MAX_KB + 1)), SDKUI_E_ARGUMENT);
  // A path that cannot be written is refused at the start, before a session is spent on it: here a
  // folder that does not exist, below a path that is itself a folder.
  EXPECT_EQ(sdkui_record_start(host.module(), folder.filePath("no/such/folder.json").toUtf8(), 0),
            SDKUI_E_WRITE);
  EXPECT_EQ(sdkui_record_start(host.module(), folder.path().toUtf8(), 0), SDKUI_E_WRITE);
  EXPECT_EQ(sdkui_record_start(nullptr, path().c_str(), 0), SDKUI_E_NOT_STARTED);
  // That this start succeeds also shows that none of the refused ones above left a recording
  // running; with one running it would give SDKUI_E_STATE, as the next line does.
  ASSERT_EQ(start(SDKUI_RECORD_LIMIT_KB(64)), SDKUI_OK);
  EXPECT_EQ(start(), SDKUI_E_STATE);
  EXPECT_TRUE(file().empty());  // written when it stops, not before
  EXPECT_EQ(sdkui_record_stop(host.module()), SDKUI_OK);
  EXPECT_FALSE(file().empty());
  EXPECT_EQ(sdkui_record_stop(host.module()), SDKUI_E_STATE);
  // A recording may start again, into a file of its own.
  ASSERT_EQ(sdkui_record_start(host.module(), path("second.json").c_str(), 0), SDKUI_OK);
  EXPECT_EQ(sdkui_record_stop(host.module()), SDKUI_OK);
  EXPECT_FALSE(file("second.json").empty());
}

TEST_F(RecordingTest, EachEventOfTheModuleBecomesItsStep) {
  ASSERT_EQ(start(), SDKUI_OK);
  show("/notice", "NoticeScreen",
       {{"heading", "Update ready"},
        {"button1", "Restart"},
        {"button1action", "restart"},
        {"button2", "Later"},
        {"dismissable", true}},
       "Restart");
  // An error is not a plain answer of success with null, so the method is listed under "held" and
  // each answer to it is written as a step after its expect. The calls answered plainly, such as
  // requestinitialstate, get an expect and no answer step.
  host.answer("restart", Envelope::error("busy", "Not now"));
  ASSERT_EQ(host.tap("Restart"), SDKUI_OK);
  ASSERT_TRUE(host.waitForCall("restart"));
  // The same name twice on the frame: the tap is written where it was.
  ASSERT_EQ(host.sendState("NoticeScreen", {{"heading", "Later"}}), Envelope::success({}));
  // The new heading has to be on the frame before the search; from then on "Later" names both the
  // heading and the second button.
  ASSERT_TRUE(host.waitFrame());
  const auto later = host.find("Later");
  ASSERT_TRUE(later);
  ASSERT_EQ(host.tapAt(later->centerX(), later->centerY()), SDKUI_OK);
  // Lets the call the tap causes reach the recording before the next input. Without it the expect
  // of button2 could come after the Shift+Tab step, and the places checked in rest would shift.
  settle();
  ASSERT_EQ(host.key(SDKUI_KEY_TAB, SDKUI_KEY_MOD_SHIFT), SDKUI_OK);
  ASSERT_EQ(host.activate("Restart"), SDKUI_OK);
  settle();
  host.setDisplay(844, 390);
  ASSERT_EQ(host.grab(folder.filePath("turned.png").toUtf8().constData()), SDKUI_OK);
  ASSERT_EQ(sdkui_record_stop(host.module()), SDKUI_OK);

  const std::string text = file();
  // The parser throws on a file it does not accept, so this checks the file as a whole, beyond the
  // steps compared one by one below.
  EXPECT_NO_THROW(preview::parseScenario(text, "/x")) << text;
  EXPECT_NE(text.find(R"("held": ["restart"])"), std::string::npos) << text;
  const std::vector<std::string> expected = {
      R"({"push": "/notice"})",
      R"({"send": "NoticeScreen.setState", "args": {"heading": "Update ready", "button1": )"
      R"("Restart", "button1action": "restart", "button2": "Later", "dismissable": true}, )"
      R"("reply": {"ok": null}})",
      R"({"expect": {"method": "requestinitialstate", "args": "NoticeScreen"}})",
      R"({"tap": "Restart"})",
      R"({"expect": {"method": "restart", "args": null}})",
      R"({"answer": {"method": "restart", "error": "busy", "message": "Not now"}})",
      R"({"send": "NoticeScreen.setState", "args": {"heading": "Later"}, "reply": {"ok": null}})",
  };
  const std::vector<std::string> steps = stepsOf(text);
  ASSERT_GE(steps.size(), expected.size() + 7) << text;
  EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + expected.size()), expected);
  const std::vector<std::string> rest(steps.begin() + expected.size(), steps.end());
  // Only the start is compared, because the position depends on where the layout puts the button.
  EXPECT_TRUE(rest[0].starts_with(R"({"tapAt": [)")) << rest[0];
  // The state gave no button2action, so the call has the button's own name; the first button's
  // call has the name given in button1action, restart.
  EXPECT_EQ(rest[1], R"({"expect": {"method": "button2", "args": null}})");
  EXPECT_EQ(rest[2], R"({"key": "Shift+Tab"})");
  EXPECT_EQ(rest[3], R"({"activate": "Restart"})");
  EXPECT_EQ(rest[4], R"({"expect": {"method": "restart", "args": null}})");
  EXPECT_EQ(rest[5], R"({"answer": {"method": "restart", "error": "busy", "message": "Not now"}})");
  EXPECT_EQ(rest[6], R"({"display": {"width": 844, "height": 390}})");
  EXPECT_EQ(rest[7], R"({"shot": "turned"})");
  EXPECT_EQ(rest.size(), 8u) << text;  // the host took the last picture: no "end" shot
}

TEST_F(RecordingTest, AScreenReadersActionOnAControlIsWrittenOnce) {
  ASSERT_EQ(start(), SDKUI_OK);
  show("/notice", "NoticeScreen", {{"button1", "Go"}}, "Go");
  // As the platform's reader acts, through the control's accessible interface.
  QQuickItem* control = nullptr;
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (auto* quick = qobject_cast<QQuickWindow*>(window)) {
      // Held in a std::function, captured by reference, so that the lambda can call itself. It
      // goes depth first and stops at the first TapTarget with the name; inherits() also accepts
      // classes derived from it.
      std::function<QQuickItem*(QQuickItem&)> find = [&](QQuickItem& item) -> QQuickItem* {
        if (item.inherits("sdkui::TapTarget") && accessibleName(item) == "Go") return &item;
        for (QQuickItem* child : item.childItems()) {
          if (QQuickItem* found = find(*child)) return found;
        }
        return nullptr;
      };
      control = find(*quick->contentItem());
    }
  }
  ASSERT_NE(control, nullptr);
  // Qt keeps ownership of the interface, so the test does not delete it. Either this or its action
  // interface may be null, hence both checks before the press.
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
  ASSERT_NE(reader, nullptr);
  ASSERT_NE(reader->actionInterface(), nullptr);
  reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_TRUE(host.waitForCall("button1"));
  // And through sdkui_activate, which acts through the same interface.
  host.takeCalls();
  // The calls heard so far have been taken, so the wait below can only be met by the call this
  // activation causes, not by the reader's press above.
  ASSERT_EQ(host.activate("Go"), SDKUI_OK);
  ASSERT_TRUE(host.waitForCall("button1"));
  ASSERT_EQ(sdkui_record_stop(host.module()), SDKUI_OK);
  const std::vector<std::string> steps = stepsOf(file());
  // Two actions, two steps. As sdkui_activate goes through the same interface, a step written both
  // there and in the control would make the count three.
  EXPECT_EQ(std::count(steps.begin(), steps.end(), R"({"activate": "Go"})"), 2) << file();
}

TEST_F(RecordingTest, NothingTypedAndNoPictureOfTheDeviceReachesTheFile) {
  const QString picture =
      QDir(QString::fromUtf8(SDKUI_SOURCE_TREE)).filePath("sdk_ui/assets/images/close@3x.png");
  host.setDisplay(390, 1200);  // the whole form, its button too
  ASSERT_EQ(start(), SDKUI_OK);
  show("/legacyupgraderequest", "LegacyUpgradeRequestScreen",
       {{"email", "E-mail"}, {"submit", "Send"}, {"imagepath", picture.toStdString()}}, "Send");
  ASSERT_EQ(host.tap("E-mail"), SDKUI_OK);
  settle();
  // Fifteen characters, written as fifteen x. The backspace after it is written as it is, so a
  // replay also ends with fourteen characters in the field, and the submit step below has fourteen
  // x.
  ASSERT_EQ(host.type("ada@example.com"), SDKUI_OK);
  ASSERT_EQ(host.type("\b"), SDKUI_OK);
  settle();
  // Empties the list of calls, so that the submit waited for is the one this tap on Send causes.
  host.takeCalls();
  ASSERT_EQ(host.tap("Send"), SDKUI_OK);
  const auto submitted = host.waitForCall("submit");
  ASSERT_TRUE(submitted);
  // The field took the text: the host heard it.
  ASSERT_EQ(submitted->argument.as<ValueList>()->at(0), Value("ada@example.co"));
  ASSERT_EQ(sdkui_record_stop(host.module()), SDKUI_OK);
  const std::string text = file();
  // The file's own name is looked for besides the whole path, so that a path cut short or written
  // in another form is found too.
  for (const std::string& secret : {std::string("ada@"), std::string("example"),
                                    picture.toStdString(), std::string("close@3x")}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in\n" << text;
  }
  EXPECT_NE(text.find(R"({"type": "xxxxxxxxxxxxxxx"})"), std::string::npos) << text;
  EXPECT_NE(text.find(R"({"type": "\b"})"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("imagepath": "{assets}/device-picture-1.png")"), std::string::npos);
  // The picture has the same name here as in the state that brought it, so in a replay the value
  // the module sends back still matches the expect.
  EXPECT_NE(text.find(R"({"expect": {"method": "submit", "args": ["xxxxxxxxxxxxxx", )"
                      R"("{assets}/device-picture-1.png", "", false, ""]}})"),
            std::string::npos)
      << text;
  // And none in the log.
  for (const std::string& line : host.logLines()) {
    EXPECT_EQ(line.find("ada@"), std::string::npos) << line;
  }
}

TEST(RecordingStopTest, StoppingTheModuleWritesTheRecordingOrSaysItCouldNot) {
  QTemporaryDir folder;
  const QString path = folder.filePath("at-stop.json");
  {
    TestHost::Options options;
    options.initialRoute = "/loading";
    TestHost host(options);
    // Starts with /loading already up, so the file has to begin with a push the host never made
    // during the recording.
    ASSERT_EQ(sdkui_record_start(host.module(), path.toUtf8(), 0), SDKUI_OK);
    ASSERT_EQ(host.sendState("LoadingScreen", {{"status", "Almost"}}), Envelope::success({}));
    // No sdkui_record_stop comes first: stopping the module has to end the recording and write the
    // file by itself.
    ASSERT_EQ(sdkui_stop(host.module()), SDKUI_OK);
  }
  // The first route is pushed over the preview's own; its request came before the recording.
  EXPECT_EQ(stepsOf(contentOf(path)),
            (std::vector<std::string>{
                R"({"push": "/loading"})",
                R"({"expect": {"method": "requestinitialstate", "args": "LoadingScreen"}})",
                R"({"send": "LoadingScreen.setState", "args": {"status": "Almost"}, )"
                R"("reply": {"ok": null}})",
                R"({"shot": "end"})",
            }));

  // A folder gone by the stop: the module stops all the same, and says why the file is not there.
  auto gone = std::make_unique<QTemporaryDir>();
  const QString lost = gone->filePath("lost.json");
  TestHost host;
  // Must come while the folder exists, since a start into a missing folder is refused with
  // SDKUI_E_WRITE. The folder goes only at the reset below, when QTemporaryDir deletes it.
  ASSERT_EQ(sdkui_record_start(host.module(), lost.toUtf8(), 0), SDKUI_OK);
  ASSERT_EQ(host.sendState("LoadingScreen", {{"status", "a secret of the host"}}),
            Envelope::success({}));
  gone.reset();
  // The error tells of the file alone: the module has stopped, as the push on the next line shows
  // by getting SDKUI_E_NOT_STARTED.
  EXPECT_EQ(sdkui_stop(host.module()), SDKUI_E_WRITE);
  EXPECT_EQ(sdkui_push_route(host.module(), "/loading"), SDKUI_E_NOT_STARTED);
  EXPECT_EQ(host.countLog("sdkui: the recording could not be written to " + lost.toStdString()), 1);
  // The state sent above holds the word looked for here, so a log line that quoted the steps which
  // could not be written would fail the test.
  for (const std::string& line : host.logLines()) {
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace sdkui::testing
