#include "watch.h"

#include <stdlib.h>

#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "scenario.h"
#include "sdkui/sdkui.h"
#include "sdkui_module.h"
#include "watched_files.h"

namespace preview {

namespace {

namespace fs = std::filesystem;

enum Status { kPlayed = 0, kFailed = 1, kNotPlayed = 2 };

// A playing keeps its scenario beside the runner that holds on to it.
struct Playing {
  Playing(Scenario played, const RunOptions& options, Transcript& transcript)
      : scenario(std::move(played)), runner(scenario, options, transcript) {}

  Scenario scenario;
  Runner runner;
};

// The module answers one host for its whole life; the host of the playing now takes its calls.
// Between playings the previous one still answers, so a tap on the screen that stays is written
// down as before.
class HostRelay : public HostSide {
 public:
  void setTarget(HostSide& target) { target_ = &target; }
  void onCall(const sdkui::host::Call& call, Answer answer) override {
    target_->onCall(call, std::move(answer));
  }
  void onLog(std::string_view line) override { target_->onLog(line); }

 private:
  HostSide* target_ = nullptr;
};

// The toolkit keeps the pictures it has loaded by their paths, beyond the life of the screens
// that showed them, so a picture changed under the same path would show as it was. Each playing
// therefore hands the module its asset folder under a name of its own: a link to the folder, in
// a private folder that goes when the preview ends.
class AssetAliases {
 public:
  AssetAliases() {
    std::error_code error;
    fs::path parent = fs::temp_directory_path(error);
    if (error) parent = "/tmp";
    std::string pattern = (parent / "preview-assets-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
  }
  ~AssetAliases() {
    std::error_code error;
    // The links go, not what they point at.
    if (!folder_.empty()) fs::remove_all(folder_, error);
  }
  AssetAliases(const AssetAliases&) = delete;
  AssetAliases& operator=(const AssetAliases&) = delete;

  // `assets` under a new name for this playing; `assets` itself when no link can be made.
  fs::path next(const fs::path& assets, int playing) {
    if (folder_.empty() || assets.empty()) return assets;
    std::error_code error;
    if (!previous_.empty()) fs::remove(previous_, error);
    fs::path link = folder_ / std::to_string(playing);
    fs::create_directory_symlink(fs::absolute(assets, error), link, error);
    if (error) return assets;
    previous_ = link;
    return link;
  }

 private:
  fs::path folder_;
  fs::path previous_;
};

// The routes can go no deeper than this many pops; beyond it the module is not popping.
constexpr int kMaxPops = 10000;

// Back to the route the module started on, with no finger on the screen, as before a first
// playing; the routes popped drop their screens and their state.
void resetModule(SdkuiModule& module) {
  module.pointer(PointerPhase::kCancel, 0, 0);
  for (int pops = 0; pops < kMaxPops && module.popRoute() == SDKUI_OK; ++pops) {
  }
  module.processEvents(0);
}

}  // namespace

int watchScenario(const CommandLine& line, const RunOptions& base, Transcript& transcript) {
  const fs::path file = line.scenario;
  {
    // A file that is not there at all is a mistake on the command line, not an edit to wait for.
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
      std::fprintf(stderr, "preview: %s: no such scenario file\n", file.string().c_str());
      return kNotPlayed;
    }
  }

  // Until a first playing, an empty scenario answers the module's calls.
  auto current = std::make_unique<Playing>(Scenario{}, base, transcript);
  HostRelay relay;
  relay.setTarget(current->runner);
  StartFailure failure;
  std::unique_ptr<SdkuiModule> module = SdkuiModule::start(relay, failure);
  if (!module) return reportStartFailure(failure);

  AssetAliases aliases;
  fs::path assets;  // of the last scenario that could be read
  ChangeWatch changes(takeSnapshot(file, assets));
  bool changed = false;
  bool waiting = false;
  QTimer looks;
  looks.setInterval(kWatchLookMs);
  QObject::connect(&looks, &QTimer::timeout, [&] {
    std::optional<fs::path> which = changes.look(takeSnapshot(file, assets));
    if (!which || changed) return;
    changed = true;
    transcript.watch(which->string() + " changed");
    if (waiting) {
      module->quit();
    } else {
      current->runner.interrupt();
    }
  });
  looks.start();

  int status = kPlayed;
  for (int playing = 1;; ++playing) {
    changed = false;
    const bool last = line.playings && playing == *line.playings;
    Snapshot before = takeSnapshot(file, assets);
    std::optional<Scenario> scenario;
    try {
      scenario = loadScenario(file);
    } catch (const ScenarioError& error) {
      transcript.watch(std::string("not played, the screen stays: ") + error.what());
      status = kNotPlayed;
    }
    if (scenario) {
      if (scenario->assets != assets) {
        assets = scenario->assets;
        before = takeSnapshot(file, assets);
        if (before.truncated) {
          transcript.watch("only " + std::to_string(kMaxWatchedPictures) + " pictures of " +
                           assets.string() + " are watched");
        }
      }
      changes.played(std::move(before));
      transcript.watch("playing " + std::to_string(playing));
      resetModule(*module);
      scenario->assets = aliases.next(scenario->assets, playing);
      RunOptions options = base;
      // The last playing ends after its steps, as a run without a window does.
      options.windowed = !last;
      options.afterSteps = [&transcript, &changed, last] {
        if (!changed && !last) transcript.watch("waiting for a change");
      };
      current = std::make_unique<Playing>(std::move(*scenario), options, transcript);
      relay.setTarget(current->runner);
      // A change seen while the module was reset is newer than what was read: play that instead.
      if (changed) current->runner.interrupt();
      status = current->runner.play(*module) == 0 ? kPlayed : kFailed;
    } else {
      changes.played(std::move(before));
      if (!last) transcript.watch("waiting for a change");
    }
    if (last || module->windowClosed()) break;
    if (!changed) {
      // The playing ended on its own ("dismiss", a quit step, a failure): its screen stays until
      // the next change.
      waiting = true;
      module->run();
      waiting = false;
      if (module->windowClosed()) break;
    }
  }
  looks.stop();
  module.reset();
  return status;
}

}  // namespace preview
