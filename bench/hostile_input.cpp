// What hostile input costs the module's UI thread, each figure beside the same step with ordinary
// input measured in the same turn, at 390 x 844 headless, through the C interface (the C++
// binding) as a host drives it. Each figure is min, median and max over the turns, each ratio is
// hostile/ordinary within one turn, and the run ends with its targets, met or missed by the
// median.
//
//   hostile_input [REPEATS [LONGEST]]   (5 turns; texts of up to LONGEST characters, 1,048,576)
//
// The figures:
//   text N       a notice's sub-heading set to N characters, from the state map to the end of the
//                frame after it: one word of N letters, or words; beside a sentence of 100;
//   footer N     the options' footer of N characters of words and web addresses, the same way;
//   games N      the other games' row set to N identifiers (of pictures the module has), the
//                same way, beside a row of 3;
//   key          one more letter typed into the upgrade form's details field, to the end of the
//                frame after it, once a word of 131,072 letters has been typed into it; beside
//                the same letter typed after ten;
//   pop, stop    the upgrade form's receipt picture set to a named pipe no one writes to, a PNG of
//                30000 x 30000 (about 110 kB), a JPEG of 2 kB that says it is 45000 x 45000, or a
//                PNG of 14000 x 14000 (within the bound: it is decoded), then the form popped (the
//                longest wait for a frame while it fades out and goes) or the module stopped (to
//                the return of sdkui_stop); beside the same with a picture of 60 x 90. Should a
//                step wait on the pipe, a writer opens it after 10 s, and the figure shows it.
#include <sdkui/sdkui.h>
#include <sdkui/sdkui_automation.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <sdkui/sdkui.hpp>
#include <sdkui/sdkui_automation.hpp>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "clock.h"
#include "spread.h"
#include "testing/hostile_pictures.h"

namespace {

using bench::nowMs;
using bench::Spread;
using bench::spreadOf;
using bench::spreadText;
using sdkui::host::State;

constexpr double kFrameMs = 16.7;
constexpr int kFrameWaitMs = 1000;
constexpr size_t kOrdinaryLength = 100;
constexpr size_t kTypedWord = 131072;

std::string word(size_t n) { return std::string(n, 'W'); }

std::string words(size_t n) {
  std::string text;
  while (text.size() < n) text += "Wwwwwww ";
  text.resize(n);
  return text;
}

// Words with a web address every few of them, as the options' footer makes links of.
std::string wordsWithAddresses(size_t n) {
  std::string text;
  while (text.size() < n) text += "Read more at talvek.example/help and ";
  text.resize(n);
  return text;
}

// A module on `route`, answering every call with success and null.
class Host {
 public:
  explicit Host(const char* route) {
    sdkui::host::Callbacks callbacks;
    callbacks.onCall = [](const sdkui::host::Call&, sdkui::host::Reply reply) { reply.success(); };
    callbacks.onLog = [](std::string_view) {};
    ui_ = std::make_unique<sdkui::host::Module>(std::move(callbacks), route);
    ui_->setDisplay({.width = 390, .height = 844, .pixelRatio = 1});
    settle(400);
  }

  sdkui::host::Module& ui() { return *ui_; }
  void stop() { ui_.reset(); }

  void frame() { sdkui::host::waitFrame(*ui_, kFrameWaitMs); }
  // Frames for `ms`: a push's fade ends, pictures come in.
  void settle(double ms) {
    for (const double until = nowMs() + ms; nowMs() < until;) frame();
  }

  // From the state map to the end of the frame after it.
  double stateAndFrame(const char* type, const State& state) {
    const double began = nowMs();
    ui_->sendState(type, state);
    frame();
    return nowMs() - began;
  }

  void tapAt(double x, double y) {
    ui_->pointer(sdkui::host::Pointer::kDown, x, y);
    ui_->pointer(sdkui::host::Pointer::kUp, x, y);
    frame();
  }

 private:
  std::unique_ptr<sdkui::host::Module> ui_;
};

// One turn's figures, by name.
using Figures = std::map<std::string, double>;

void measureTexts(Figures& out, size_t longest) {
  Host host("/notice");
  const auto subheading = [&](const std::string& text) {
    host.stateAndFrame("NoticeScreen", {{"heading", "Update"}, {"subheading", "short"}});
    return host.stateAndFrame("NoticeScreen", {{"subheading", text}});
  };
  out["text 100, words"] = subheading(words(kOrdinaryLength));
  for (size_t n : {size_t{65536}, size_t{262144}, size_t{1048576}}) {
    if (n > longest) continue;
    out["text " + std::to_string(n) + ", one word"] = subheading(word(n));
    out["text " + std::to_string(n) + ", words"] = subheading(words(n));
  }
  host.stop();

  Host options("/options");
  const auto footer = [&](const std::string& text) {
    options.stateAndFrame("OptionsScreen", {{"heading", "Menu"}, {"footer", "short"}});
    return options.stateAndFrame("OptionsScreen", {{"footer", text}});
  };
  out["footer 100, addresses"] = footer(wordsWithAddresses(kOrdinaryLength));
  if (longest >= 1048576) out["footer 1048576, addresses"] = footer(wordsWithAddresses(1048576));
}

// The other games' row of `n` identifiers, as many games as the module has pictures for.
std::string games(size_t n) {
  std::string text;
  for (size_t i = 0; i < n; ++i)
    text += std::string(i == 0 ? "" : ",") + (i % 2 ? "bg.vertical" : "talvekbg");
  return text;
}

void measureGames(Figures& out, size_t longest) {
  Host host("/othergames");
  const auto row = [&](size_t n) {
    host.stateAndFrame("OtherGamesScreen", {{"heading", "Games"}, {"games", "talvekbg"}});
    return host.stateAndFrame("OtherGamesScreen", {{"games", games(n)}});
  };
  out["games 3"] = row(3);
  if (longest >= 65536) out["games 65536"] = row(65536);
}

void measureTyping(Figures& out, size_t longest) {
  const auto keystroke = [&](size_t typedBefore) {
    Host host("/legacyupgraderequest");
    host.stateAndFrame("LegacyUpgradeRequestScreen",
                       {{"heading", "Upgrade"}, {"detailsheading", "Details"}});
    const auto field = sdkui::host::find(host.ui(), "Details");
    if (!field) return 0.0;
    host.tapAt(field->x + field->width / 2, field->y + field->height / 2);
    host.ui().textInput(word(typedBefore));
    host.frame();
    const double began = nowMs();
    host.ui().textInput("W");
    host.frame();
    return nowMs() - began;
  };
  out["key after 10"] = keystroke(10);
  if (longest >= kTypedWord) out["key after 131072"] = keystroke(kTypedWord);
}

// The receipt pictures, written once into `folder`.
struct Pictures {
  explicit Pictures(const QTemporaryDir& folder) {
    const auto write = [&](const char* name, const QByteArray& bytes) {
      const QString path = folder.filePath(name);
      QFile file(path);
      if (file.open(QIODevice::WriteOnly)) file.write(bytes);
      return path.toStdString();
    };
    QImage small(60, 90, QImage::Format_RGB32);
    small.fill(Qt::gray);
    QByteArray png;
    QBuffer pngBuffer(&png);
    small.save(&pngBuffer, "PNG");
    QByteArray jpeg;
    QBuffer jpegBuffer(&jpeg);
    small.save(&jpegBuffer, "JPEG");
    cases = {
        {"a picture of 60 x 90", write("small.png", png)},
        {"a named pipe", folder.filePath("pipe.png").toStdString()},
        {"a PNG of 30000 x 30000", write("bomb.png", sdkui::testing::blackPng(30000, 30000))},
        {"a JPEG that says 45000 x 45000",
         write("claims.jpg", sdkui::testing::jpegClaiming(jpeg, 45000, 45000))},
        {"a PNG of 14000 x 14000", write("large.png", sdkui::testing::blackPng(14000, 14000))}};
    pipe = cases[1].second;
    mkfifo(pipe.c_str(), 0600);
  }
  std::vector<std::pair<std::string, std::string>> cases;
  std::string pipe;
};

// Opens the pipe for writing once `seconds` have passed while `waiting` holds, so that a step
// that waits on it ends.
class PipeWriter {
 public:
  explicit PipeWriter(std::string pipe)
      : thread_([this, pipe = std::move(pipe)] {
          for (int i = 0; i < 1000 && !done_; ++i) usleep(10000);
          if (!done_) QFile(QString::fromStdString(pipe)).open(QIODevice::WriteOnly);
        }) {}
  ~PipeWriter() {
    done_ = true;
    thread_.join();
  }

 private:
  std::atomic<bool> done_ = false;
  std::thread thread_;
};

void measurePictures(Figures& out, const Pictures& pictures) {
  // The ordinary picture once more first: the first pop and stop of a run load what later ones
  // find loaded.
  auto cases = pictures.cases;
  cases.insert(cases.begin(), cases.front());
  for (const auto& [what, path] : cases) {
    const State receipt{{"heading", "Upgrade"}, {"receiptbutton", "Attach"}, {"imagepath", path}};
    {
      PipeWriter writer(pictures.pipe);
      Host host("/loading");
      host.ui().push("/legacyupgraderequest");
      host.settle(400);
      host.stateAndFrame("LegacyUpgradeRequestScreen", receipt);
      // The route fades out and is destroyed: the longest wait for a frame on the way.
      double last = nowMs();
      double longest = 0;
      host.ui().pop();
      for (const double until = last + 600; nowMs() < until;) {
        host.frame();
        longest = std::max(longest, nowMs() - last);
        last = nowMs();
      }
      out["pop, " + what] = longest;
    }
    {
      PipeWriter writer(pictures.pipe);
      Host host("/legacyupgraderequest");
      host.stateAndFrame("LegacyUpgradeRequestScreen", receipt);
      const double began = nowMs();
      host.stop();
      out["stop, " + what] = nowMs() - began;
    }
  }
}

struct Row {
  std::string name;
  std::string baseline;  // empty for a baseline row
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QT_QPA_UPDATE_IDLE_TIME", "0", 0);
  const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const size_t longest = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1048576;

  std::vector<Figures> turns;
  {
    QTemporaryDir folder;
    std::unique_ptr<Pictures> pictures;
    for (int turn = 0; turn < repeats; ++turn) {
      Figures figures;
      measureTexts(figures, longest);
      measureTyping(figures, longest);
      measureGames(figures, longest);
      if (!pictures) pictures = std::make_unique<Pictures>(folder);  // after the first start
      measurePictures(figures, *pictures);
      turns.push_back(std::move(figures));
      std::fprintf(stderr, "hostile_input: turn %d of %d done\n", turn + 1, repeats);
    }
  }

  std::vector<Row> rows = {{"text 100, words", ""}};
  for (const char* n : {"65536", "262144", "1048576"}) {
    rows.push_back({std::string("text ") + n + ", one word", "text 100, words"});
    rows.push_back({std::string("text ") + n + ", words", "text 100, words"});
  }
  rows.push_back({"footer 100, addresses", ""});
  rows.push_back({"footer 1048576, addresses", "footer 100, addresses"});
  rows.push_back({"games 3", ""});
  rows.push_back({"games 65536", "games 3"});
  rows.push_back({"key after 10", ""});
  rows.push_back({"key after 131072", "key after 10"});
  for (const char* step : {"pop, ", "stop, "}) {
    const std::string baseline = std::string(step) + "a picture of 60 x 90";
    rows.push_back({baseline, ""});
    for (const char* what : {"a named pipe", "a PNG of 30000 x 30000",
                             "a JPEG that says 45000 x 45000", "a PNG of 14000 x 14000"}) {
      rows.push_back({std::string(step) + what, baseline});
    }
  }

  std::printf("Hostile input against ordinary input, 390x844 offscreen, %d turns\n", repeats);
  std::printf("min median max over the turns (ms); ratios hostile/ordinary within a turn\n\n");
  std::printf("%-44s %-24s %s\n", "figure", "ms", "ratio");
  std::map<std::string, Spread> medians;
  for (const Row& row : rows) {
    std::vector<double> values;
    std::vector<double> ratios;
    for (const Figures& turn : turns) {
      const auto value = turn.find(row.name);
      if (value == turn.end()) continue;
      values.push_back(value->second);
      const auto base = turn.find(row.baseline);
      if (base != turn.end() && base->second > 0) ratios.push_back(value->second / base->second);
    }
    if (values.empty()) continue;
    medians[row.name] = spreadOf(values);
    std::printf("%-44s %-24s %s\n", row.name.c_str(), spreadText(spreadOf(values), "%.1f").c_str(),
                ratios.empty() ? "" : spreadText(spreadOf(ratios), "%.2f").c_str());
  }

  // Targets: a text of any length within one frame; no picture holds a pop or a stop beyond two.
  std::printf("\ntargets (decided by the median)                         figure\n");
  int missed = 0;
  const auto target = [&](const std::string& what, const std::string& name, double bound) {
    const auto found = medians.find(name);
    if (found == medians.end()) return;
    const bool met = found->second.median <= bound;
    missed += met ? 0 : 1;
    std::printf("  %-53s %.1f ms %s\n", what.c_str(), found->second.median, met ? "met" : "MISSED");
  };
  target("text of 1,048,576 characters, one word: one frame", "text 1048576, one word", kFrameMs);
  target("text of 1,048,576 characters, words: one frame", "text 1048576, words", kFrameMs);
  target("footer of 1,048,576 characters: one frame", "footer 1048576, addresses", kFrameMs);
  target("key after a word of 131,072: one frame", "key after 131072", kFrameMs);
  target("a row of 65,536 games: one frame", "games 65536", kFrameMs);
  for (const char* step : {"pop", "stop"}) {
    for (const char* what : {"a named pipe", "a PNG of 30000 x 30000",
                             "a JPEG that says 45000 x 45000", "a PNG of 14000 x 14000"}) {
      target(std::string(step) + " with " + what + ": two frames", std::string(step) + ", " + what,
             2 * kFrameMs);
    }
  }
  std::printf("\n%d target(s) missed\n", missed);
  return 0;
}
