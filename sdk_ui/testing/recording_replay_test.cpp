// A session of a host recorded and then played by the preview: every screen with its state, taps,
// a swipe, a scroll, typing, the host's answers at once, with an error and later, a screen
// reader's action and a turn. The preview's transcript has the same calls, replies and module log
// lines in the same order (what was typed aside), its pictures are those the host took, and two
// playings draw the same bytes.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStyleHints>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "scenario.h"
#include "testing/test_host.h"
#include "transcript.h"
#include "value_json.h"

namespace sdkui::testing {
namespace {

const QString kSourceTree = QStringLiteral(SDKUI_SOURCE_TREE);
constexpr const char* kTyped = "ada@example.com";

// The first state map that examples/scenarios/NAME.json sends to `type`.
Value exampleState(const char* name, const std::string& type) {
  const preview::Scenario scenario =
      preview::loadScenario((kSourceTree + "/examples/scenarios/" + name + ".json").toStdString());
  for (const preview::Step& step : scenario.steps) {
    const auto* send = std::get_if<preview::step::Send>(&step.action);
    if (send != nullptr && send->method == type + ".setState") return preview::toValue(send->args);
  }
  ADD_FAILURE() << name << " sends no state to " << type;
  return {};
}

// What a program wrote and how it ended.
struct Finished {
  int status = -1;
  std::string output;
};

Finished run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  Finished result;
  if (!process.waitForFinished(240000)) {
    process.kill();
    process.waitForFinished();
    result.output = "timed out";
    return result;
  }
  result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  result.output = process.readAll().toStdString();
  return result;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The session's host: it answers as a game would, writes its transcript as the preview writes
// one, and takes pictures into a folder, named as the preview names its shots.
class Session {
 public:
  explicit Session(const QDir& pictures) : pictures_(pictures) {
    host.onCall([this](const RecordedCall& call) {
      transcript.push_back(preview::callLine({call.method, call.argument}));
      // A host that goes on to the notice when the terms are accepted.
      if (call.method == "next") {
        host.push("/notice");
        send("NoticeScreen", exampleState("notice", "NoticeScreen"));
      }
    });
  }

  void send(const std::string& type, const Value& state) {
    const std::string method = type + ".setState";
    transcript.push_back(preview::replyLine(method, encodeEnvelope(host.send(method, state))));
  }
  void show(const char* route, const std::string& type, const Value& state) {
    ASSERT_EQ(host.push(route), SDKUI_OK);
    send(type, state);
    settle(500);
  }
  // Frames at the display's pace for `ms`, as an app's loop draws them.
  void settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
      host.processEvents(8);
      host.waitFrame(16);
    }
  }
  // The recorder names the shot after the file, to which the preview adds the display's size.
  void shot(const std::string& name) {
    const QString file = pictures_.filePath(QString::fromStdString(name) + ".png");
    ASSERT_EQ(host.grab(file.toUtf8().constData()), SDKUI_OK) << name;
    taken_.push_back(
        {file, pictures_.filePath(QString::fromStdString(name + "-" + std::to_string(width_) + "x" +
                                                         std::to_string(height_) + ".png"))});
  }
  // Gives each picture the name the preview gives its shot.
  void nameShots() {
    for (const auto& [file, named] : taken_) QFile::rename(file, named);
  }
  // A finger's drag at an even pace, a move each frame; with `stillMs` it stops there that long
  // before it lifts.
  void drag(double fromX, double fromY, double toX, double toY, int ms, int stillMs) {
    ASSERT_EQ(host.pointer(SDKUI_POINTER_DOWN, fromX, fromY), SDKUI_OK);
    QElapsedTimer clock;
    clock.start();
    for (qint64 t = clock.elapsed(); t < ms; t = clock.elapsed()) {
      host.processEvents(4);
      host.waitFrame(16);
      const double f = std::min(1.0, static_cast<double>(clock.elapsed()) / ms);
      host.pointer(SDKUI_POINTER_MOVE, fromX + (toX - fromX) * f, fromY + (toY - fromY) * f);
    }
    host.pointer(SDKUI_POINTER_MOVE, toX, toY);
    if (stillMs > 0) settle(stillMs);
    ASSERT_EQ(host.pointer(SDKUI_POINTER_UP, toX, toY), SDKUI_OK);
  }
  void turn(int width, int height) {
    width_ = width;
    height_ = height;
    host.setDisplay(width, height);
  }

  TestHost host;
  std::vector<std::string> transcript;

 private:
  QDir pictures_;
  int width_ = 390;
  int height_ = 844;
  std::vector<std::pair<QString, QString>> taken_;  // each picture and the name it will have
};

TEST(RecordingReplay, ThePreviewPlaysARecordedSessionToTheSameCallsAndPictures) {
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  const QDir root(work.path());
  for (const char* folder : {"recording", "original/session", "replay/session", "again/session"}) {
    ASSERT_TRUE(root.mkpath(folder));
  }
  const QDir recording(root.filePath("recording"));
  const QString receipt =
      kSourceTree + "/examples/assets/images/legacy_upgrade_request_receipt.png";
  QGuiApplication::styleHints()->setCursorFlashTime(0);  // as the preview draws a cursor

  Session session(QDir(root.filePath("original/session")));
  TestHost& host = session.host;
  ASSERT_EQ(host.setAssetFolder((kSourceTree + "/examples/assets").toUtf8().constData()), SDKUI_OK);
  const std::string file = recording.filePath("session.json").toStdString();
  ASSERT_EQ(sdkui_record_start(host.module(), file.c_str(), 0), SDKUI_OK);

  session.show("/loading", "LoadingScreen", exampleState("loading", "LoadingScreen"));
  session.shot("loading");

  session.show("/legal", "LegalScreen", exampleState("legal", "LegalScreen"));
  session.shot("legal");
  ASSERT_EQ(host.tap("I have read and accept the Terms of Service and the Privacy Policy."),
            SDKUI_OK);
  session.settle(200);
  ASSERT_EQ(host.tap("NEXT"), SDKUI_OK);  // the host answers with the notice
  session.settle(600);
  session.shot("notice");
  host.answer("restart", Envelope::error("busy", "The update is still downloading"));
  ASSERT_EQ(host.tap("Restart now"), SDKUI_OK);
  session.settle(200);

  session.show("/vexamointro", "VexamoIntroScreen",
               exampleState("intro-swipe", "VexamoIntroScreen"));
  session.shot("intro");
  session.drag(340, 420, 60, 420, 180, 0);  // a swipe, lifted on the move
  session.settle(800);
  session.shot("intro-swiped");

  host.hold("play");
  session.show("/options", "OptionsScreen", exampleState("options", "OptionsScreen"));
  session.shot("options");
  ASSERT_EQ(host.tap("Play now"), SDKUI_OK);
  session.settle(200);
  ASSERT_EQ(host.activate("Report a problem"), SDKUI_OK);  // a screen reader's double tap
  session.settle(200);
  ASSERT_EQ(host.answerHeld(), 1);  // "play", answered late
  session.settle(200);

  session.show("/othergames", "OtherGamesScreen", exampleState("other-games", "OtherGamesScreen"));
  session.shot("other-games");
  ASSERT_EQ(host.tap("skyharbor"), SDKUI_OK);
  session.settle(200);

  host.hold("submit");
  Value form = exampleState("legacy-upgrade-request", "LegacyUpgradeRequestScreen");
  auto map = *form.as<ValueMap>();
  map.emplace_back(Value("imagepath"), Value(receipt.toStdString()));  // a picture of the device
  session.show("/legacyupgraderequest", "LegacyUpgradeRequestScreen", Value(map));
  session.shot("form");
  ASSERT_EQ(host.tap("E-mail address"), SDKUI_OK);
  session.settle(200);
  ASSERT_EQ(host.type(kTyped), SDKUI_OK);
  session.settle(200);
  session.drag(1, 760, 1, 160, 600, 300);  // a scroll that stops before it lifts
  session.settle(600);
  ASSERT_EQ(host.tap("SEND REQUEST"), SDKUI_OK);
  session.settle(200);
  ASSERT_EQ(host.answerHeld(), 1);
  session.send("LegacyUpgradeRequestScreen",
               Value(ValueMap{{Value("doneheading"), Value("Request sent")},
                              {Value("donesubheading"), Value("We will write to you soon.")}}));
  session.settle(600);
  session.shot("form-done");

  session.turn(844, 390);
  session.settle(600);
  session.shot("turned");
  ASSERT_EQ(host.key(SDKUI_KEY_TAB), SDKUI_OK);
  session.settle(200);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(host.pop(), SDKUI_OK);
  session.settle(600);
  session.shot("last");
  ASSERT_EQ(sdkui_record_stop(host.module()), SDKUI_OK);
  session.nameShots();

  // What the host heard and logged, with the typed text as the replay types it and the device's
  // picture where the replay finds its placeholder.
  const std::pair<std::string, std::string> replayed[] = {
      {kTyped, std::string(std::string(kTyped).size(), 'x')},
      {receipt.toStdString(), recording.filePath("device-picture-1.png").toStdString()}};
  std::vector<std::string> heard;
  for (std::string line : session.transcript) {
    for (const auto& [was, becomes] : replayed) {
      for (size_t at = line.find(was); at != std::string::npos; at = line.find(was)) {
        line.replace(at, was.size(), becomes);
      }
    }
    heard.push_back(line);
  }
  std::vector<std::string> logged;
  for (const std::string& line : host.logLines()) {
    if (line.starts_with("sdkui")) logged.push_back("log: " + line);
  }

  // Nothing typed and no path of the device in the file.
  QFile written(QString::fromStdString(file));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const std::string text = written.readAll().toStdString();
  EXPECT_EQ(text.find("ada@"), std::string::npos);
  EXPECT_EQ(text.find(receipt.toStdString()), std::string::npos);
  EXPECT_NE(text.find("{assets}/device-picture-1.png"), std::string::npos);

  // The recording's folder is its asset folder: the host's pictures and the placeholder's.
  ASSERT_TRUE(QFile::link(kSourceTree + "/examples/assets/images", recording.filePath("images")));
  ASSERT_TRUE(QFile::copy(receipt, recording.filePath("device-picture-1.png")));

  const QString preview = QStringLiteral(PREVIEW_PROGRAM);
  const Finished replay =
      run(preview, {QString::fromStdString(file), "--shots", root.filePath("replay/session")});
  ASSERT_EQ(replay.status, 0) << replay.output;
  std::vector<std::string> played;
  std::vector<std::string> playedLog;
  for (const std::string& line : linesOf(replay.output)) {
    if (line.starts_with("-> ") || line.starts_with("<- ")) played.push_back(line);
    if (line.starts_with("log: sdkui")) playedLog.push_back(line);
  }
  EXPECT_EQ(played, heard) << replay.output;
  EXPECT_EQ(playedLog, logged) << replay.output;

  const Finished compared = run(QStringLiteral(PICTURE_CHECK_PROGRAM),
                                {"compare", root.filePath("original"), root.filePath("replay"),
                                 root.filePath("failed"), "session"});
  EXPECT_EQ(compared.status, 0) << compared.output;
  EXPECT_NE(compared.output.find("11 pictures compared, 0 problems"), std::string::npos)
      << compared.output;

  // A second playing draws every picture byte for byte as the first.
  const Finished again =
      run(preview, {QString::fromStdString(file), "--shots", root.filePath("again/session")});
  ASSERT_EQ(again.status, 0) << again.output;
  const QDir first(root.filePath("replay/session"));
  for (const QString& name : first.entryList({"*.png"}, QDir::Files)) {
    QFile a(first.filePath(name));
    QFile b(root.filePath("again/session/" + name));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << name.toStdString();
    EXPECT_TRUE(a.readAll() == b.readAll()) << name.toStdString();
  }
}

}  // namespace
}  // namespace sdkui::testing
