// recording_cost: what a recording costs the UI thread. One module at 390x844 offscreen shows the
// intro slides; each turn measures the same work with the recording off and on, in an order
// that alternates from turn to turn, and gives each figure as on/off within the turn:
//   state          a state map of the slides, from the host's send to its return (the module
//                  takes it, and the recorder writes it down), in microseconds
//   state frame    the same, to the end of the frame that draws it, in milliseconds
//   swipe frame    a finger's swipe over the slides, each event to the end of its frame
// with the frames paced at 60 a second,
// and then a recording filled past its bound (4 MB): the time a state map takes while the oldest
// steps go, how much the file holds, and the time the stop takes to write it.
//
//   build/default/bench/recording_cost [TURNS]     (5 unless told)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sdkui/sdkui.hpp>
#include <sdkui/sdkui_automation.hpp>
#include <sdkui/sdkui_screens.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "clock.h"
#include "spread.h"

namespace {

namespace fs = std::filesystem;
using bench::nowMs;
using bench::percentile;
using sdkui::screens::VexamoIntroScreen;

constexpr int kStateMaps = 120;
constexpr int kSwipes = 4;
constexpr int kMovesPerSwipe = 20;
constexpr int kFrameWaitMs = 100;
constexpr double kFrameMs = 1000.0 / 60;
constexpr int kFillingMaps = 30000;

VexamoIntroScreen slides(int n) {
  const std::string number = std::to_string(n);
  return {.slide1logo = "assets/images/vexamointro_logo1.png",
          .slide1heading = "Your saves, everywhere " + number,
          .slide1subheading = "Sign in once and pick up your campaign on any device.",
          .slide1background = "assets/images/bg.[orientation].png",
          .slide2heading = "Friends on the frontier",
          .slide2subheading = "See who is online and send reinforcements.",
          .slide3heading = "Seasonal trophies",
          .slide3subheading = "Every winter season brings new trophies.",
          .slide4heading = "One account, every game",
          .slide4subheading = "The same sign-in works across all our games.",
          .signin = "SIGN IN",
          .signup = "New here? Create an account"};
}

struct Figures {
  double stateUs = 0;
  double stateFrameMs = 0;
  double swipeFrameMs = 0;
  double swipeFrameP99Ms = 0;
};

class Bench {
 public:
  Bench()
      : ui_({.onCall = [](const sdkui::host::Call&, sdkui::host::Reply reply) { reply.success(); },
             .onLog = [](std::string_view) {}},
            "/vexamointro"),
        folder_(fs::temp_directory_path() / ("recording_cost." + std::to_string(getpid()))) {
    fs::create_directories(folder_);
    ui_.setDisplay({.width = 390, .height = 844, .pixelRatio = 1});
    ui_.sendState(slides(0));
    for (int i = 0; i < 60; ++i) sdkui::host::waitFrame(ui_, kFrameWaitMs);
  }
  ~Bench() {
    std::error_code error;
    fs::remove_all(folder_, error);
  }

  Figures measure(bool recording) {
    if (recording) record(folder_ / "turn.json");
    Figures figures;
    std::vector<double> sends;
    std::vector<double> frames;
    for (int i = 0; i < kStateMaps; ++i) {
      const VexamoIntroScreen state = slides(++sent_);
      const double sentAt = nowMs();
      ui_.sendState(state);
      sends.push_back((nowMs() - sentAt) * 1000);
      sdkui::host::waitFrame(ui_, kFrameWaitMs);
      frames.push_back(nowMs() - sentAt);
      pace(sentAt);
    }
    figures.stateUs = percentile(sends, 0.5);
    figures.stateFrameMs = percentile(frames, 0.5);
    std::vector<double> swipe;
    for (int s = 0; s < kSwipes; ++s) {
      const double from = s % 2 == 0 ? 340 : 50;
      const double to = s % 2 == 0 ? 50 : 340;
      frame(swipe, sdkui::host::Pointer::kDown, from);
      for (int i = 1; i <= kMovesPerSwipe; ++i) {
        frame(swipe, sdkui::host::Pointer::kMove, from + (to - from) * i / kMovesPerSwipe);
      }
      frame(swipe, sdkui::host::Pointer::kUp, to);
      for (int i = 0; i < 40; ++i) {
        const double began = nowMs();
        sdkui::host::waitFrame(ui_, kFrameWaitMs);
        pace(began);
      }
    }
    figures.swipeFrameMs = percentile(swipe, 0.5);
    figures.swipeFrameP99Ms = percentile(swipe, 0.99);
    if (recording) ui_.recordStop();
    return figures;
  }

  // State maps sent one after another without frames, recording or not; with a recording, past
  // its bound once the first few thousand have gone in, so that the oldest steps go as new ones
  // come. The median, 99th percentile and worst time of a send, in microseconds.
  std::vector<double> flood(bool recording, const fs::path& file) {
    if (recording) record(file);
    std::vector<double> sends;
    for (int i = 0; i < kFillingMaps; ++i) {
      const VexamoIntroScreen state = slides(++sent_);
      const double began = nowMs();
      ui_.sendState(state);
      sends.push_back((nowMs() - began) * 1000);
      if (i % 50 == 0) ui_.processEvents(0);
    }
    return {percentile(sends, 0.5), percentile(sends, 0.99), percentile(sends, 1)};
  }

  // A recording past its bound: what a state map costs as the oldest steps go, the file's size
  // and the time the stop takes to write it.
  void fill() {
    const fs::path file = folder_ / "full.json";
    const std::vector<double> off = flood(false, file);
    const std::vector<double> on = flood(true, file);
    const double stopping = nowMs();
    const int status = ui_.recordStop();
    const double stopped = nowMs() - stopping;
    std::error_code error;
    const auto size = fs::file_size(file, error);
    std::printf("\n%d state maps of %zu bytes each, sent without frames between them\n",
                kFillingMaps, slidesBytes());
    std::printf("%-26s %-22s %s\n", "a state map taken (us)", "off", "on, past the bound");
    std::printf("%-26s %-22.1f %.1f\n", "  median", off[0], on[0]);
    std::printf("%-26s %-22.1f %.1f\n", "  99th percentile", off[1], on[1]);
    std::printf("%-26s %-22.1f %.1f\n", "  worst", off[2], on[2]);
    std::printf("the file written: %ju bytes of at most %u\n",
                static_cast<uintmax_t>(error ? 0 : size), SDKUI_RECORD_DEFAULT_KB * 1024);
    std::printf("the stop, the file written whole: %.1f ms%s\n", stopped,
                status == SDKUI_OK ? "" : " (failed)");
  }

 private:
  // A recording that did not start would measure "on" as "off": the benchmark stops instead.
  void record(const fs::path& file) {
    const int status = ui_.recordStart(file.string());
    if (status != SDKUI_OK) {
      throw std::runtime_error("the recording into " + file.string() +
                               " did not start: " + sdkui_status_text(status));
    }
  }
  void frame(std::vector<double>& times, sdkui::host::Pointer phase, double x) {
    const double began = nowMs();
    ui_.pointer(phase, x, 400);
    sdkui::host::waitFrame(ui_, kFrameWaitMs);
    times.push_back(nowMs() - began);
    pace(began);
  }
  // Handles events until one display frame has passed since `began`, as a phone paces frames.
  void pace(double began) {
    while (nowMs() < began + kFrameMs) {
      ui_.processEvents(1);
      usleep(200);
    }
  }
  size_t slidesBytes() const { return sdkui::encodeValue(slides(0).state()).size(); }

  sdkui::host::Module ui_;
  fs::path folder_;
  int sent_ = 0;
};

void row(const char* name, const std::vector<double>& off, const std::vector<double>& on,
         const char* format) {
  std::vector<double> ratios;
  for (size_t i = 0; i < off.size(); ++i) ratios.push_back(off[i] > 0 ? on[i] / off[i] : 0);
  std::printf("%-26s %-22s %-22s %s\n", name,
              bench::spreadText(bench::spreadOf(off), format).c_str(),
              bench::spreadText(bench::spreadOf(on), format).c_str(),
              bench::spreadText(bench::spreadOf(ratios), "%.2f").c_str());
}

}  // namespace

int main(int argc, char** argv) try {
  const int turns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QT_QPA_UPDATE_IDLE_TIME", "0", 0);
  Bench bench;
  bench.measure(false);  // a turn to warm up
  std::vector<Figures> off;
  std::vector<Figures> on;
  for (int turn = 0; turn < turns; ++turn) {
    // Which goes first alternates, so that a drift of the machine falls on both.
    if (turn % 2 == 0) {
      off.push_back(bench.measure(false));
      on.push_back(bench.measure(true));
    } else {
      on.push_back(bench.measure(true));
      off.push_back(bench.measure(false));
    }
  }
  auto of = [](const std::vector<Figures>& figures, double Figures::*member) {
    std::vector<double> values;
    for (const Figures& f : figures) values.push_back(f.*member);
    return values;
  };
  std::printf("Recording off and on, 390x844 offscreen, the intro slides, %d turns\n", turns);
  std::printf("min median max over the turns; ratios on/off within a turn\n\n");
  std::printf("%-26s %-22s %-22s %s\n", "figure", "off", "on", "ratio");
  row("state map taken (us)", of(off, &Figures::stateUs), of(on, &Figures::stateUs), "%.1f");
  row("state map to frame (ms)", of(off, &Figures::stateFrameMs), of(on, &Figures::stateFrameMs),
      "%.2f");
  row("swipe frame median (ms)", of(off, &Figures::swipeFrameMs), of(on, &Figures::swipeFrameMs),
      "%.2f");
  row("swipe frame p99 (ms)", of(off, &Figures::swipeFrameP99Ms), of(on, &Figures::swipeFrameP99Ms),
      "%.2f");
  bench.fill();
  return 0;
} catch (const std::runtime_error& error) {
  std::fprintf(stderr, "recording_cost: %s\n", error.what());
  return 1;
}
