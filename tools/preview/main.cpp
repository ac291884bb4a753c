// preview: plays a scenario file on the UI module, as a native host of the desktop would, and
// prints the transcript of the run.
#include <QGuiApplication>
#include <QStyleHints>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "animation_clock.h"
#include "command_line.h"
#include "runner.h"
#include "runtime_folder.h"
#include "scenario.h"
#include "sdkui_module.h"
#include "transcript.h"
#include "watch.h"

namespace {

enum ExitStatus { kExitOk = 0, kExitFailed = 1, kExitBadScenario = 2 };

bool hasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

int play(const preview::CommandLine& line) {
  // A watching preview reads the scenario at each playing, and waits for a scenario that cannot
  // be played to be mended.
  preview::Scenario scenario;
  if (!line.watch) {
    try {
      scenario = preview::loadScenario(line.scenario);
    } catch (const preview::ScenarioError& error) {
      // FILE:LINE:COLUMN: WHAT, as compilers write it, for editors to jump to.
      std::fprintf(stderr, "%s\n", error.what());
      return kExitBadScenario;
    }
  }

  preview::RunOptions options;
  options.size = line.size;
  options.ratio = line.ratio;
  if (line.shots) {
    std::error_code error;
    std::filesystem::create_directories(*line.shots, error);
    if (!std::filesystem::is_directory(*line.shots, error)) {
      std::fprintf(stderr, "preview: --shots %s: the folder cannot be made\n", line.shots->c_str());
      return kExitBadScenario;
    }
    options.shots = *line.shots;
  }
  options.windowed = !line.shots && hasDisplay();
  // The toolkit reads the platform when the module creates its application object, so this
  // must come first; a platform the user chose stays.
  if (!options.windowed) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // A frame asked for is drawn at once rather than after the platform's few milliseconds of
    // idle time, so that a headless run waits for nothing but its work.
    setenv("QT_QPA_UPDATE_IDLE_TIME", "0", 0);
  }

  preview::RuntimeFolder runtimeFolder;
  // The module makes the toolkit's application object as it starts, once it has made sure that
  // the platform can be opened; until then nothing here needs one.

  // A headless run follows the scenario's time instead of the wall clock: a wait moves the
  // animations on by exactly its milliseconds, without sleeping, and the input events carry the
  // same time, so a drag keeps its speed and every run draws the same pictures.
  std::optional<preview::AnimationClock> clock;
  if (!options.windowed) {
    clock.emplace();
    // A text field's cursor blinks by the wall clock; a steady one draws the same in every run.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    options.scenarioTime = true;
    options.nowMs = [&clock] { return clock->nowMs(); };
    options.sleepMs = [&clock](int64_t ms) { clock->advanceBy(ms); };
  }

  preview::Transcript transcript(std::cout);
  if (line.watch) {
    // A watching preview stays up until its window closes, with or without a window to show.
    options.windowed = true;
    return preview::watchScenario(line, options, transcript);
  }
  preview::Runner runner(scenario, options, transcript);
  preview::StartFailure failure;
  std::unique_ptr<preview::SdkuiModule> module = preview::SdkuiModule::start(runner, failure);
  if (!module) return preview::reportStartFailure(failure);
  int status = runner.play(*module);
  module.reset();
  return status == 0 ? kExitOk : kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
  preview::CommandLine line;
  try {
    line = preview::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const preview::UsageError& error) {
    std::fprintf(stderr, "preview: %s\n%s", error.what(), preview::kUsage);
    return kExitBadScenario;
  }
  if (line.help) {
    std::fputs(preview::kUsage, stdout);
    return kExitOk;
  }
  if (line.version) {
    std::printf("preview %s\n", TALVEK_VERSION);
    return kExitOk;
  }
  return play(line);
}
