// Runs the preview program itself, headless, on small scenario files and on the examples.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class PreviewProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of this run's own, so that runs side by side on one machine do not meet.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string pattern =
        (fs::path(::testing::TempDir()) / (std::string("preview_") + test->name() + ".XXXXXX"))
            .string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << pattern;
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path write(const std::string& name, const std::string& text) {
    fs::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // `environment` goes before the program, as `env` takes it: "-u NAME", "NAME=VALUE".
  ProgramRun run(const std::string& arguments, const std::string& environment = "") {
    fs::path out = folder_ / "stdout.txt";
    fs::path err = folder_ / "stderr.txt";
    std::string command = "env " + environment + " '" + PREVIEW_PROGRAM + "' " + arguments + " >'" +
                          out.string() + "' 2>'" + err.string() + "'";
    int raw = std::system(command.c_str());
    ProgramRun result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = readFile(out);
    result.err = readFile(err);
    return result;
  }

  std::string shots() const { return (folder_ / "shots").string(); }

  // Saves `text` as an editor does: into a new file, renamed over the old one.
  void save(const fs::path& path, const std::string& text) {
    fs::path fresh = path.string() + ".new";
    std::ofstream(fresh, std::ios::binary) << text;
    fs::rename(fresh, path);
  }

  fs::path folder_;
};

TEST_F(PreviewProgramTest, TheLoadingScenarioAsksForItsStateAndWritesItsShots) {
  ProgramRun result = run(std::string(PREVIEW_EXAMPLES) + "/scenarios/loading.json --shots '" +
                          shots() + "' --size 320x568");
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_THAT(result.out, HasSubstr("-> requestinitialstate \"LoadingScreen\"\n"));
  EXPECT_THAT(result.out, HasSubstr("<- LoadingScreen.setState ok null\n"));
  std::istringstream lines(result.out);
  int pictures = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("shot: ", 0) != 0) continue;
    std::string file = line.substr(6);
    EXPECT_THAT(file, ::testing::EndsWith("-320x568.png"));
    EXPECT_EQ(readFile(file).substr(1, 3), "PNG") << file;
    ++pictures;
  }
  EXPECT_GE(pictures, 2);
}

TEST_F(PreviewProgramTest, ABadScenarioExitsWithTwoAndNamesTheStep) {
  struct Case {
    std::string scenario;
    std::string message;
  };
  const Case cases[] = {
      {R"({ "steps": [ { "push": "/loading" }, { "pussh": "/notice" } ] })",
       R"(step 2: unknown key "pussh")"},
      {R"({ "steps": [ { "frame": true }, { "wait": "100" } ] })",
       R"(step 2: "wait" must be an integer number of milliseconds, not a text)"},
      {R"({ "steps": [ { "push": "/a", "tap": "OK" } ] })",
       R"(step 1: one step holds two actions, "push" and "tap")"},
      {R"({ "steps": [ { "display": { "width": 0 } } ] })",
       R"(step 1: display: "width" must be from 1 to 16384)"},
      {R"({ "steps": [ { "push": "/a" } ], "on": { "next": [ { "tapAt": [1] } ] } })",
       R"(on "next", step 1: "tapAt" must be a point [x, y] of two numbers)"},
      {"{ \"steps\": [\n  { \"push\": \"/a\" }\n  { \"pop\": true } ] }",
       ":3:3: expected ',' or ']' after a value (is a comma missing?)"},
      {"{ \"steps\": [\n  { \"push\": \"/a },\n  { \"pop\": true } ] }",
       ":2:13: unterminated string"},
      {R"({ "steps": [], "assets": "no/such/folder" })", R"(:1:26: "assets": no such folder)"},
  };
  for (const Case& c : cases) {
    fs::path scenario = write("bad.json", c.scenario);
    ProgramRun result = run("'" + scenario.string() + "' --shots '" + shots() + "'");
    EXPECT_EQ(result.status, 2) << c.scenario;
    EXPECT_THAT(result.err, HasSubstr(c.message)) << c.scenario;
    // FILE:LINE:COLUMN: WHAT, on one line, as an editor takes it.
    EXPECT_THAT(result.err, ::testing::StartsWith(scenario.string() + ":")) << c.scenario;
    EXPECT_THAT(result.err, ::testing::MatchesRegex("[^\n]*:[0-9]+:[0-9]+: [^\n]*\n"))
        << c.scenario;
    EXPECT_EQ(result.out, "") << c.scenario;
  }
}

TEST_F(PreviewProgramTest, ABadCommandLineOrAMissingFileExitsWithTwo) {
  fs::path scenario = write("ok.json", R"({ "steps": [] })");
  const std::pair<std::string, std::string> cases[] = {
      {"'" + scenario.string() + "' --size 390", "--size \"390\": expected WxH"},
      {"'" + scenario.string() + "' --size 0x844", "--size \"0x844\": expected WxH"},
      {"'" + scenario.string() + "' --ratio many", "--ratio \"many\""},
      {"'" + (folder_ / "missing.json").string() + "' --shots x", "no such scenario file"},
      {"", "no scenario file given"},
  };
  for (const auto& [arguments, message] : cases) {
    ProgramRun result = run(arguments);
    EXPECT_EQ(result.status, 2) << arguments;
    EXPECT_THAT(result.err, HasSubstr(message)) << arguments;
  }
}

TEST_F(PreviewProgramTest, WithoutADisplayPlatformItSaysSoInOneLineAndExitsWithTwo) {
  // A display number far above those that X servers take.
  const std::string display = ":4031";
  const std::string scenario = std::string(PREVIEW_EXAMPLES) + "/scenarios/loading.json";
  struct Case {
    std::string arguments;
    std::string environment;
    std::string message;
  };
  const Case cases[] = {
      // A window asked for, on the default platform, with no X server behind DISPLAY.
      {scenario, "-u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=" + display,
       "\"xcb\": no X server answers on DISPLAY=\"" + display +
           "\"). Choose one with QT_QPA_PLATFORM"},
      {scenario + " --watch --playings 1", "-u QT_QPA_PLATFORM DISPLAY=" + display,
       "(--shots DIR plays without a display)"},
      // A platform the user chose stays chosen, even headless.
      {scenario + " --shots '" + shots() + "'", "QT_QPA_PLATFORM=nosuchplatform",
       "\"nosuchplatform\": no plugin of that name is installed"},
  };
  for (const Case& c : cases) {
    ProgramRun result = run(c.arguments, c.environment);
    EXPECT_EQ(result.status, 2) << c.environment << " " << c.arguments << "\n" << result.err;
    EXPECT_EQ(result.out, "") << c.arguments;
    EXPECT_THAT(result.err, ::testing::StartsWith("preview: ")) << c.arguments;
    EXPECT_THAT(result.err, HasSubstr(c.message)) << c.arguments;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

TEST_F(PreviewProgramTest, HelpAndVersionComeBeforeAnyFileAndEndWell) {
  for (const char* arguments : {"--help", "-h", "no/such.json --help", "--size nonsense --help"}) {
    ProgramRun help = run(arguments);
    EXPECT_EQ(help.status, 0) << arguments;
    EXPECT_THAT(help.out, ::testing::StartsWith("usage: preview SCENARIO.json")) << arguments;
    for (const char* option :
         {"--shots", "--size", "--ratio", "--watch", "--playings", "--version"}) {
      EXPECT_THAT(help.out, HasSubstr(option)) << arguments;
    }
    EXPECT_EQ(help.err, "") << arguments;
  }
  ProgramRun version = run("no/such.json --version");
  EXPECT_EQ(version.status, 0);
  EXPECT_THAT(version.out, ::testing::MatchesRegex("preview [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

TEST_F(PreviewProgramTest, AFailingExpectationExitsWithOneAndSaysWhich) {
  fs::path scenario = write("expect.json", R"({ "steps": [
      { "push": "/loading" },
      { "frame": true },
      { "expect": { "method": "requestinitialstate", "args": "NoticeScreen" } },
      { "shot": "never" } ] })");
  ProgramRun result = run("'" + scenario.string() + "' --shots '" + shots() + "'");
  EXPECT_EQ(result.status, 1) << result.out << result.err;
  EXPECT_THAT(result.out,
              HasSubstr("fail: step 3: expected requestinitialstate \"NoticeScreen\"; since the "
                        "previous expect the module sent requestinitialstate \"LoadingScreen\""));
  EXPECT_FALSE(fs::exists(fs::path(shots()) / "never-390x844.png"));
}

TEST_F(PreviewProgramTest, TwoHeadlessRunsDrawTheSamePixels) {
  // A shot in the middle of the slides' movement, and the turning spinner: both stand where the
  // scenario's time says, however long the machine takes to draw.
  // The upgrade form's receipt is read on a thread of its own, and a link's underline came and
  // went with the frames drawn before the picture.
  const std::pair<std::string, std::string> cases[] = {
      {"intro-dot-tap", "intro-dot-tap-moving-390x844.png"},
      {"loading", "loading-390x844.png"},
      {"options", "options-loading-390x844.png"},
      {"legal", "legal-wide-ticked-844x390.png"},
      {"legacy-upgrade-request", "legacy-upgrade-request-filled-390x844.png"},
  };
  for (const auto& [scenario, picture] : cases) {
    std::string pictures[2];
    for (int i = 0; i < 2; ++i) {
      fs::path folder = folder_ / (scenario + std::to_string(i));
      ProgramRun result = run(std::string(PREVIEW_EXAMPLES) + "/scenarios/" + scenario +
                              ".json --shots '" + folder.string() + "' --ratio 1");
      ASSERT_EQ(result.status, 0) << result.out << result.err;
      pictures[i] = readFile(folder / picture);
      ASSERT_FALSE(pictures[i].empty()) << folder / picture;
    }
    EXPECT_TRUE(pictures[0] == pictures[1]) << scenario << ": " << picture << " differs";
  }
}

TEST_F(PreviewProgramTest, TheTranscriptHoldsTheModuleButNotTheToolkitsStartUp) {
  // Without a runtime folder of the session, the preview makes one of its own and removes it.
  fs::path temporary = folder_ / "tmp";
  fs::create_directories(temporary);
  ProgramRun result =
      run(std::string(PREVIEW_EXAMPLES) + "/scenarios/loading.json --shots '" + shots() + "'",
          "-u XDG_RUNTIME_DIR TMPDIR='" + temporary.string() + "'");
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_THAT(result.out, ::testing::StartsWith("-> requestinitialstate \"LoadingScreen\"\n"));
  EXPECT_THAT(result.out, ::testing::Not(HasSubstr("XDG_RUNTIME_DIR")));
  // The module's own log lines stay: loading.json sends a status of the wrong type.
  EXPECT_THAT(result.out, HasSubstr("log: sdkui Call Error: \"status\" holds an integer"));
  EXPECT_TRUE(fs::is_empty(temporary)) << "the runtime folder is left behind";
}

// A preview that runs while the test reads its transcript line by line. It ends by itself
// (--playings), or after a minute, so that a preview that does not end fails the test instead of
// holding it.
class LiveRun {
 public:
  LiveRun(const std::string& arguments, const fs::path& err) {
    std::string command = "timeout -k 5 60 '" + std::string(PREVIEW_PROGRAM) + "' " + arguments +
                          " 2>'" + err.string() + "'";
    pipe_ = ::popen(command.c_str(), "r");
  }
  ~LiveRun() {
    if (pipe_) ::pclose(pipe_);
  }
  LiveRun(const LiveRun&) = delete;
  LiveRun& operator=(const LiveRun&) = delete;

  // Reads lines until one that starts with `prefix`; false at the end of the transcript.
  bool readUntil(const std::string& prefix) {
    for (std::string line; readLine(line);) {
      if (line.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }
  // Reads the rest and returns the exit status.
  int finish() {
    for (std::string line; readLine(line);) {
    }
    int raw = ::pclose(std::exchange(pipe_, nullptr));
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  const std::string& transcript() const { return transcript_; }

 private:
  bool readLine(std::string& line) {
    line.clear();
    if (!pipe_) return false;
    for (int c; (c = std::fgetc(pipe_)) != EOF;) {
      transcript_ += static_cast<char>(c);
      if (c == '\n') return true;
      line += static_cast<char>(c);
    }
    return !line.empty();
  }

  FILE* pipe_ = nullptr;
  std::string transcript_;
};

std::string statusScenario(const std::string& status, const std::string& oldStatus = "") {
  std::string scenario = R"({ "steps": [
      { "push": "/loading" }, { "frame": true },
      { "send": "LoadingScreen.setState", "args": { "status": ")" +
                         status + R"(" } },
      { "frame": true }, { "see": ")" +
                         status + R"(" })";
  if (!oldStatus.empty()) scenario += R"(, { "notSee": ")" + oldStatus + R"(" })";
  return scenario + R"(, { "shot": "status" } ] })";
}

// The part of `transcript` from the line `from` to the line `to` (or the end).
std::string between(const std::string& transcript, const std::string& from, const std::string& to) {
  size_t start = transcript.find(from + "\n");
  if (start == std::string::npos) return "";
  size_t end = to.empty() ? std::string::npos : transcript.find(to + "\n", start);
  return transcript.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST_F(PreviewProgramTest, AWatchedScenarioPlaysAgainWithTheTextSavedDuringTheRun) {
  fs::path scenario = write("watched.json", statusScenario("First text"));
  LiveRun run("'" + scenario.string() + "' --watch --playings 2 --shots '" + shots() + "'",
              folder_ / "stderr.txt");
  ASSERT_TRUE(run.readUntil("watch: waiting for a change")) << run.transcript();
  // The second playing sees the new text and no longer the old one, or its steps fail.
  save(scenario, statusScenario("Second text", "First text"));
  int status = run.finish();
  const std::string& transcript = run.transcript();
  EXPECT_EQ(status, 0) << transcript << readFile(folder_ / "stderr.txt");
  EXPECT_THAT(transcript, ::testing::Not(HasSubstr("fail:")));
  const std::string first = between(transcript, "watch: playing 1", "watch: playing 2");
  const std::string second = between(transcript, "watch: playing 2", "");
  EXPECT_THAT(first, HasSubstr("watch: " + scenario.string() + " changed\n")) << transcript;
  // Each playing starts from the first route: the pushed screen asks for its state again.
  for (const std::string& playing : {first, second}) {
    EXPECT_THAT(playing, HasSubstr("-> requestinitialstate \"LoadingScreen\"\n")) << transcript;
    EXPECT_THAT(playing, HasSubstr("<- LoadingScreen.setState ok null\n")) << transcript;
    EXPECT_THAT(playing, HasSubstr("shot: ")) << transcript;
  }
}

TEST_F(PreviewProgramTest, AWatchedScenarioThatBecomesInvalidSaysWhyAndWaitsForAMend) {
  fs::path scenario = write("watched.json", statusScenario("First text"));
  const std::string broken = R"({ "steps": [ { "push": "/loading" }, { "pussh": "/notice" } ] })";
  // Ending on the broken scenario gives its status; a mend is played as before.
  for (int playings : {2, 3}) {
    write("watched.json", statusScenario("First text"));
    LiveRun run("'" + scenario.string() + "' --watch --playings " + std::to_string(playings) +
                    " --shots '" + shots() + "'",
                folder_ / "stderr.txt");
    ASSERT_TRUE(run.readUntil("watch: waiting for a change")) << run.transcript();
    save(scenario, broken);
    if (playings == 3) {
      ASSERT_TRUE(run.readUntil("watch: not played")) << run.transcript();
      save(scenario, statusScenario("Mended text", "First text"));
    }
    int status = run.finish();
    const std::string& transcript = run.transcript();
    EXPECT_EQ(status, playings == 2 ? 2 : 0) << transcript;
    EXPECT_EQ(readFile(folder_ / "stderr.txt"), "") << transcript;
    EXPECT_THAT(transcript, HasSubstr("watch: not played, the screen stays: " + scenario.string() +
                                      ":1:40: step 2: unknown key \"pussh\""));
    // The broken scenario pushes nothing: no step of it runs.
    EXPECT_THAT(between(transcript, "watch: playing 1", "watch: playing 3"),
                ::testing::Not(HasSubstr("watch: playing 2")));
    if (playings == 3) {
      const std::string mended = between(transcript, "watch: playing 3", "");
      EXPECT_THAT(mended, HasSubstr("<- LoadingScreen.setState ok null\n")) << transcript;
      EXPECT_THAT(transcript, ::testing::Not(HasSubstr("fail:")));
    }
  }
}

}  // namespace
