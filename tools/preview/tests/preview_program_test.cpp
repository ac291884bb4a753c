// Runs the preview program itself, headless, on small scenario files and on the examples.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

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
       "line 3, column 3: expected ',' or ']'"},
      {R"({ "steps": [], "assets": "no/such/folder" })", R"("assets": no such folder)"},
  };
  for (const Case& c : cases) {
    fs::path scenario = write("bad.json", c.scenario);
    ProgramRun result = run("'" + scenario.string() + "' --shots '" + shots() + "'");
    EXPECT_EQ(result.status, 2) << c.scenario;
    EXPECT_THAT(result.err, HasSubstr(c.message)) << c.scenario;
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
  const std::pair<std::string, std::string> cases[] = {
      {"intro-dot-tap", "intro-dot-tap-moving-390x844.png"},
      {"loading", "loading-390x844.png"},
      {"options", "options-loading-390x844.png"},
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

}  // namespace
