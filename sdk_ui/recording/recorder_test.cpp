// The recorder on its own, with a clock and a window of the test's: the time between steps, the
// gestures, the host's answers, the bound and the routes the file begins with.
#include "recording/recorder.h"

#include <gtest/gtest.h>
#include <sdkui/sdkui.h>

#include <sstream>

#include "scenario.h"

namespace sdkui {
namespace {

ValueMap pairs(std::initializer_list<std::pair<const char*, Value>> list) {
  ValueMap map;
  for (const auto& [key, value] : list) map.emplace_back(Value(key), value);
  return map;
}

class RecorderTest : public ::testing::Test {
 protected:
  // A recorder that starts at 1000 ms on a phone, on the routes given.
  void start(size_t maxBytes = 1 << 20, RouteStates routes = startingRoutes()) {
    Recorder::Window window{
        // Only the left part of the display holds a control that a tap can name.
        [](double x, double) -> std::optional<std::string> {
          if (x < 100) return "Restart";
          return std::nullopt;
        },
        [this] { return fields; }};
    recorder = std::make_unique<Recorder>(Recorder::Settings{"unused.json", maxBytes, 10}, phone,
                                          routes, false, std::move(window), [this] { return ms; });
  }

  static RouteStates startingRoutes() {
    RouteStates routes;
    routes.pushed("debug");
    return routes;
  }

  // The steps of the file, one line each, and its head and end.
  std::vector<std::string> stepsOf(const std::string& file) {
    std::vector<std::string> lines;
    std::istringstream in(file);
    for (std::string line; std::getline(in, line);) {
      if (!line.starts_with("    {")) continue;
      if (line.ends_with(',')) line.pop_back();
      lines.push_back(line.substr(4));
    }
    return lines;
  }

  void called(const void* handle, std::string_view method, const Value& argument = {}) {
    recorder->moduleCalled(handle, encodeMethodCall(method, argument));
  }
  void answered(const void* handle, const Envelope& envelope, bool atOnce) {
    recorder->hostAnswered(handle, encodeEnvelope(envelope), atOnce);
  }
  // Time passes with the module's loop running, as the host's loop hands it the thread.
  void later(int64_t at) {
    ms = at;
    recorder->loopTurned();
  }
  void tap(double x, double y) {
    recorder->pointer(SDKUI_POINTER_DOWN, x, y);
    recorder->pointer(SDKUI_POINTER_UP, x, y);
  }

  DisplayMetrics phone{390, 844, 1, 0, 0, 0, 0, 0, 1};
  int64_t ms = 1000;
  std::vector<QString> fields;
  std::unique_ptr<Recorder> recorder;
};

TEST_F(RecorderTest, WritesTheTimeBetweenStepsAndHoldsStepsMadeDuringAGesture) {
  start();
  later(1100);
  recorder->pushed("/vexamointro");
  later(1500);
  recorder->pointer(SDKUI_POINTER_DOWN, 300, 400);
  later(1550);
  recorder->pointer(SDKUI_POINTER_MOVE, 200, 400);
  // The host's state comes while the finger is down; it is written after the swipe.
  recorder->hostSent({"VexamoIntroScreen.setState", Value(pairs({{"signin", "IN"}}))},
                     encodeSuccess({}));
  later(1600);
  recorder->pointer(SDKUI_POINTER_UP, 39, 400);
  later(1700);
  tap(50, 422);
  later(1750);
  tap(195, 422);
  later(9000);  // a long idle
  recorder->key(SDKUI_KEY_ESCAPE, 0);
  later(9300);
  EXPECT_EQ(
      stepsOf(recorder->text()),
      (std::vector<std::string>{
          R"({"wait": 100})",
          R"({"push": "/vexamointro"})",
          R"({"wait": 400})",
          R"({"drag": {"from": ["76.923%", "47.393%"], "to": ["10%", "47.393%"], "ms": 100}})",
          // The loop ran while the finger moved: a moment before what came meanwhile.
          R"({"wait": 1})",
          R"({"send": "VexamoIntroScreen.setState", "args": {"signin": "IN"}, "reply": {"ok": null}})",
          R"({"wait": 100})",
          R"({"tap": "Restart"})",
          R"({"wait": 50})",
          R"({"tapAt": ["50%", "50%"]})",
          R"({"wait": 2000})",
          R"({"key": "Escape"})",
          R"({"wait": 300})",
          R"({"shot": "end"})",
      }));
}

TEST_F(RecorderTest, StepsOfOneTurnOfTheHostAreWrittenWithoutAWait) {
  start();
  // The host pushes and sends at once, some milliseconds apart but with no turn of the loop
  // between: the replay must not handle the screen's request between them either.
  ms = 1100;
  recorder->pushed("/loading");
  ms = 1104;
  recorder->hostSent({"LoadingScreen.setState", Value(pairs({{"status", "Ready"}}))},
                     encodeSuccess({}));
  int handle = 0;
  ms = 1120;
  called(&handle, "requestinitialstate", Value("LoadingScreen"));
  later(1130);  // a turn that took no time worth a millisecond still takes one
  ms = 1130;
  recorder->popped();
  EXPECT_EQ(
      stepsOf(recorder->text()),
      (std::vector<std::string>{
          R"({"push": "/loading"})",
          R"({"send": "LoadingScreen.setState", "args": {"status": "Ready"}, "reply": {"ok": null}})",
          R"({"wait": 16})",
          R"({"expect": {"method": "requestinitialstate", "args": "LoadingScreen"}})",
          R"({"wait": 10})",
          R"({"pop": true})",
          R"({"shot": "end"})",
      }));
}

TEST_F(RecorderTest, AShotWithTheFingerDownHoldsTheDragAndTheLiftReleasesIt) {
  start();
  recorder->pointer(SDKUI_POINTER_DOWN, 300, 400);
  later(1100);
  recorder->pointer(SDKUI_POINTER_MOVE, 195, 400);
  recorder->grabbed("shots/half way.png");
  later(1200);
  recorder->pointer(SDKUI_POINTER_UP, 100, 400);
  recorder->grabbed("shots/half way.png");
  EXPECT_EQ(
      stepsOf(recorder->text()),
      (std::vector<std::string>{
          R"({"drag": {"from": ["76.923%", "47.393%"], "to": ["50%", "47.393%"], "ms": 100, "hold": true}})",
          R"({"wait": 1})",
          R"({"shot": "half way"})",
          R"({"wait": 100})",
          R"({"release": true})",
          R"({"shot": "half way-2"})",
      }));
}

TEST_F(RecorderTest, ShotsWhoseNamesComeToOneOnceMadePlainAreToldApart) {
  start();
  const std::string longName(250, 'n');
  const std::pair<std::string, std::string> shots[] = {
      {"shots/a-b.png", "a-b"},
      {"shots/a\\b.png", "a-b-2"},
      {"shots/a\nb.png", "a-b-3"},
      {longName + "1.png", std::string(200, 'n')},
      {longName + "2.png", std::string(198, 'n') + "-2"},
      {"shots/end.png", "end"},
  };
  std::vector<std::string> expected;
  for (const auto& [path, name] : shots) {
    recorder->grabbed(QString::fromStdString(path));
    expected.push_back(R"({"shot": ")" + name + R"("})");
  }
  // The picture of where the recording ended is told apart from them too.
  recorder->key(SDKUI_KEY_ENTER, 0);
  expected.push_back(R"({"key": "Enter"})");
  expected.push_back(R"({"shot": "end-2"})");
  EXPECT_EQ(stepsOf(recorder->text()), expected);
}

// A drag held for a picture can go with the oldest steps while its finger is still down: the file
// then begins with the finger held there, so that the release still has a finger to lift, and
// once the release goes too, with neither.
TEST_F(RecorderTest, AFingerHeldWhenItsDragWentIsHeldWhereTheFileBegins) {
  const std::string held =
      R"({"drag": {"from": ["50%", "47.393%"], "to": ["50%", "47.393%"], "ms": 0, "hold": true}})";
  const std::pair<int, std::vector<std::string>> cases[] = {
      {0, {held, R"({"release": true})"}},
      {60, {}},
  };
  for (const auto& [sentAfterLift, pointerSteps] : cases) {
    const size_t bound = 4000;
    start(bound);
    recorder->pointer(SDKUI_POINTER_DOWN, 300, 400);
    later(1100);
    recorder->pointer(SDKUI_POINTER_MOVE, 195, 400);
    recorder->grabbed("shots/held.png");
    int sent = 0;
    auto send = [&] {
      ms += 10;
      const std::string status = "Step " + std::to_string(sent++) + std::string(80, '.');
      recorder->hostSent({"LoadingScreen.setState", Value(pairs({{"status", status}}))},
                         encodeSuccess({}));
    };
    for (int i = 0; i < 60; ++i) send();
    recorder->pointer(SDKUI_POINTER_UP, 195, 400);
    for (int i = 0; i < sentAfterLift; ++i) send();
    const std::string file = recorder->text();
    EXPECT_LE(file.size(), bound);
    std::vector<std::string> pointer;
    for (const std::string& step : stepsOf(file)) {
      if (step.starts_with(R"({"drag")") || step.starts_with(R"({"release")")) {
        pointer.push_back(step);
      }
    }
    EXPECT_EQ(pointer, pointerSteps) << file;
    if (!pointerSteps.empty()) {
      EXPECT_EQ(stepsOf(file)[0], held);
    }
    EXPECT_NO_THROW(preview::parseScenario(file, "/x"));
  }
}

// The steps that come while a finger is down wait for its gesture; past the bound the finger is
// held where it is, so that they go in and the oldest go, however long the lift takes.
TEST_F(RecorderTest, PastTheBoundAPressIsHeldWhereTheFingerIs) {
  const size_t bound = 4000;
  start(bound);
  recorder->pointer(SDKUI_POINTER_DOWN, 300, 400);
  later(1100);
  recorder->pointer(SDKUI_POINTER_MOVE, 195, 400);
  int sent = 0;
  for (; sent < 60; ++sent) {
    ms += 10;
    const std::string status = "Step " + std::to_string(sent) + std::string(80, '.');
    recorder->hostSent({"LoadingScreen.setState", Value(pairs({{"status", status}}))},
                       encodeSuccess({}));
  }
  // The finger goes on and lifts elsewhere, long after the hold.
  later(5000);
  recorder->pointer(SDKUI_POINTER_MOVE, 100, 400);
  recorder->pointer(SDKUI_POINTER_UP, 100, 400);
  const std::string file = recorder->text();
  EXPECT_LE(file.size(), bound);
  EXPECT_NO_THROW(preview::parseScenario(file, "/x"));
  std::vector<std::string> pointer;
  for (const std::string& step : stepsOf(file)) {
    if (step.starts_with(R"({"drag")") || step.starts_with(R"({"release")")) {
      pointer.push_back(step);
    }
  }
  // Held where the finger was when the bound was passed (whether its drag is kept or the file
  // begins with the finger held there), then lifted.
  ASSERT_EQ(pointer.size(), 2u) << file;
  EXPECT_NE(pointer[0].find(R"("to": ["50%", "47.393%"])"), std::string::npos) << pointer[0];
  EXPECT_TRUE(pointer[0].ends_with(R"("hold": true}})")) << pointer[0];
  EXPECT_EQ(pointer[1], R"({"release": true})");
  EXPECT_NE(file.find("Step " + std::to_string(sent - 1)), std::string::npos);
}

TEST_F(RecorderTest, ADragThatStoppedBeforeItsLiftIsHeldThereForThePause) {
  start();
  recorder->pointer(SDKUI_POINTER_DOWN, 1, 700);
  later(1400);
  recorder->pointer(SDKUI_POINTER_MOVE, 1, 211);
  later(1700);
  recorder->pointer(SDKUI_POINTER_UP, 1, 211);
  EXPECT_EQ(
      stepsOf(recorder->text()),
      (std::vector<std::string>{
          R"({"drag": {"from": ["0.256%", "82.938%"], "to": ["0.256%", "25%"], "ms": 400, "hold": true}})",
          R"({"wait": 300})",
          R"({"release": true})",
          R"({"shot": "end"})",
      }));
}

TEST_F(RecorderTest, WritesTheHostsAnswersAsTheHostGaveThem) {
  start();
  int handles[6];
  recorder->pushed("/legacyupgraderequest");
  called(&handles[0], "requestinitialstate", Value("LegacyUpgradeRequestScreen"));
  answered(&handles[0], Envelope::success({}), true);
  tap(50, 50);
  called(&handles[1], "submit", Value(ValueList{Value("typed"), Value(true)}));
  answered(&handles[1], Envelope::error("busy", "Try again"), true);
  tap(50, 50);
  called(&handles[2], "submit", Value(ValueList{Value(""), Value(false)}));  // never answered
  tap(50, 50);
  called(&handles[3], "submit", Value(ValueList{Value(""), Value(false)}));
  called(&handles[4], "morereceiptinfo");
  answered(&handles[4], Envelope::notHandled(), true);
  answered(&handles[3], Envelope::success(Value(int64_t{7})), false);  // later, with a value
  // The answer to a call made before the recording began is nobody's.
  answered(&handles[5], Envelope::success({}), true);
  const std::string file = recorder->text();
  EXPECT_NE(file.find(R"("held": ["submit"])"), std::string::npos) << file;
  EXPECT_NE(file.find(R"("unhandled": ["morereceiptinfo"])"), std::string::npos) << file;
  EXPECT_EQ(
      stepsOf(file),
      (std::vector<std::string>{
          R"({"push": "/legacyupgraderequest"})",
          R"({"expect": {"method": "requestinitialstate", "args": "LegacyUpgradeRequestScreen"}})",
          R"({"tap": "Restart"})",
          R"({"expect": {"method": "submit", "args": ["typed", true]}})",
          R"({"answer": {"method": "submit", "error": "busy", "message": "Try again"}})",
          R"({"tap": "Restart"})",
          R"({"expect": {"method": "submit", "args": ["", false]}})",
          R"({"tap": "Restart"})",
          R"({"expect": {"method": "submit", "args": ["", false]}})",
          R"({"expect": {"method": "morereceiptinfo", "args": null}})",
          // The second call was never answered: the third is named by its number.
          R"({"answer": {"method": "submit", "call": 3, "ok": 7}})",
          R"({"shot": "end"})",
      }));
}

TEST_F(RecorderTest, TypedTextAndDevicePathsNeverReachTheFile) {
  start();
  recorder->pushed("/legacyupgraderequest");
  recorder->hostSent(
      {"LegacyUpgradeRequestScreen.setState",
       Value(pairs({{"imagepath", "/storage/emulated/0/DCIM/IMG_2041.JPG"}, {"email", "E-mail"}}))},
      encodeSuccess({}));
  recorder->typed(QStringLiteral("ada@example.com"));
  recorder->typed(QStringLiteral("\b"));
  fields = {QStringLiteral("ada@example.co")};
  tap(50, 50);
  called(&fields, "submit",
         Value(ValueList{Value("ada@example.co"), Value("/storage/emulated/0/DCIM/IMG_2041.JPG"),
                         Value(""), Value(true), Value("")}));
  const std::string file = recorder->text();
  for (const char* secret : {"ada", "example", "storage", "IMG_2041"}) {
    EXPECT_EQ(file.find(secret), std::string::npos) << secret << " in\n" << file;
  }
  EXPECT_NE(file.find(R"("assets": ".")"), std::string::npos);
  const std::vector<std::string> steps = stepsOf(file);
  ASSERT_GE(steps.size(), 6u);
  EXPECT_EQ(steps[1],
            R"({"send": "LegacyUpgradeRequestScreen.setState", "args": {"imagepath": )"
            R"("{assets}/device-picture-1.jpg", "email": "E-mail"}, "reply": {"ok": null}})");
  EXPECT_EQ(steps[2], R"({"type": "xxxxxxxxxxxxxxx"})");
  EXPECT_EQ(steps[3], R"({"type": "\b"})");
  EXPECT_EQ(steps[5], R"({"expect": {"method": "submit", "args": ["xxxxxxxxxxxxxx", )"
                      R"("{assets}/device-picture-1.jpg", "", true, ""]}})");
}

TEST_F(RecorderTest, TheRoutesUpAtTheStartArePushedWithTheirState) {
  RouteStates routes = startingRoutes();
  routes.pushed("/loading");
  routes.received({"LoadingScreen.setState", Value(pairs({{"status", "Almost"}}))});
  routes.pushed("/nosuchroute");
  start(1 << 20, routes);
  const std::vector<std::string> steps = stepsOf(recorder->text());
  EXPECT_EQ(
      steps,
      (std::vector<std::string>{
          R"({"push": "/loading"})",
          R"({"send": "LoadingScreen.setState", "args": {"status": "Almost"}, "reply": {"ok": null}})",
          R"({"expect": {"method": "requestinitialstate", "args": "LoadingScreen"}})",
          R"({"push": "/nosuchroute"})",
          R"({"wait": 500})",
          R"({"shot": "end"})",
      }));
}

TEST_F(RecorderTest, PastTheBoundTheOldestStepsGoAndTheFileStillPlaysFromThePushes) {
  const size_t bound = 4000;
  start(bound);
  recorder->pushed("/loading");
  int handle = 0;
  called(&handle, "requestinitialstate", Value("LoadingScreen"));
  answered(&handle, Envelope::success({}), true);
  for (int i = 0; i < 200; ++i) {
    ms += 10;
    const std::string status = "Step " + std::to_string(i) + std::string(80, '.');
    recorder->hostSent(
        {"LoadingScreen.setState", Value(pairs({{"status", status}, {"n", int64_t{i}}}))},
        encodeSuccess({}));
    if (i == 100) recorder->pushed("/notice");
  }
  const std::string file = recorder->text();
  EXPECT_LE(file.size(), bound);
  // It is still a scenario, and it begins with both routes, each with the last state it took
  // before the steps kept.
  const preview::Scenario scenario = preview::parseScenario(file, "/x");
  const std::vector<std::string> steps = stepsOf(file);
  ASSERT_GT(steps.size(), 10u);
  EXPECT_EQ(steps[0], R"({"push": "/loading"})");
  EXPECT_TRUE(
      steps[1].starts_with(R"({"send": "LoadingScreen.setState", "args": {"status": "Step )"));
  EXPECT_EQ(steps[2], R"({"expect": {"method": "requestinitialstate", "args": "LoadingScreen"}})");
  EXPECT_EQ(steps[3], R"({"push": "/notice"})");
  EXPECT_EQ(steps[4], R"({"expect": {"method": "requestinitialstate", "args": "NoticeScreen"}})");
  EXPECT_EQ(steps[5], R"({"wait": 500})");
  // The request of the loading screen's push, whose step went, is not expected twice.
  EXPECT_EQ(file.find("LoadingScreen\"}}", file.find(steps[2]) + steps[2].size()),
            std::string::npos);
  // The steps kept are the newest, and the state sent first begins where the last one dropped
  // ends.
  EXPECT_NE(file.find("Step 199"), std::string::npos);
  const std::string first = steps[1];
  const size_t number = std::stoul(first.substr(first.find("Step ") + 5));
  EXPECT_NE(file.find("\"Step " + std::to_string(number + 1)), std::string::npos);
  EXPECT_EQ(file.find("\"Step " + std::to_string(number - 1) + "."), std::string::npos);
}

}  // namespace
}  // namespace sdkui
