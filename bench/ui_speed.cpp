// The UI module's speed and memory against a bare Qt Quick window, in one run, at 390 x 844,
// headless. Each turn runs two fresh processes of this program: one drives the module through its
// C interface (the C++ binding) as a host would, the other shows a bare window made of the same
// kinds of items (a cover-fitted picture, a gradient, a flickable with texts, a spinner, text
// fields) in plain Qt Quick. Both measure the same things in the same order; every ratio is taken
// within one turn, and each figure is shown as min, median and max over the turns. It ends with
// the targets, each met or missed by its median.
//
//   ui_speed [REPEATS]          (default 5)
//
// The figures:
//   start        from sdkui_start on "/loading" (the bare window: from making the application
//                object) to the first drawn frame;
//   push ROUTE   from sdkui_push_route to the end of the first frame begun after the host sent
//                the state map it was asked for on "requestinitialstate" (a state map is taken
//                while it is sent, so that frame draws the screen filled, at the first step of its
//                fade in); once the fade has ended the screen must show the state map's heading
//                (sdkui_find), or its rows are marked (the bare window: a second scene made and
//                drawn);
//   ..., pictures in  start and push to the end of the first frame drawn once the screen's
//                pictures, decoded off the UI thread, are in (shown without a target: no frame
//                waits for them; the bare window decodes its pictures before its frame);
//   state ROUTE  from a state map to the end of the first frame begun after it (the bare window: a
//                text set and drawn);
//   swipe, scroll  the time of each frame, from the finger's event to the frame drawn, while a
//                finger swipes the intro slides from page to page and back, and while it scrolls
//                the upgrade form down and up (the bare window: its pictures swiped, its column
//                scrolled), as median, 99th percentile and worst;
//   memory       resident memory with one screen, with all seven routes pushed over it, and after
//                popping back to one (the bare window: one scene, eight, one again).
// Frames are paced at 60 per second between the measured ones, so that fades and snaps take the
// time they take on a phone; the platform's idle wait before a frame is turned off
// (QT_QPA_UPDATE_IDLE_TIME=0) for both, so a frame's time is its own work.
#include <sdkui/sdkui.h>
#include <sdkui/sdkui_automation.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sdkui/sdkui.hpp>
#include <sdkui/sdkui_automation.hpp>
#include <sdkui/sdkui_screens.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "clock.h"
#include "spread.h"

namespace {

using bench::nowMs;
using bench::Spread;
using bench::spreadOf;
using bench::spreadText;

namespace fs = std::filesystem;

constexpr double kWidth = 390;
constexpr double kHeight = 844;
constexpr double kFrameMs = 16.7;
constexpr double kStartRatio = 1.3;
constexpr double kMemoryRatio = 1.3;
constexpr double kSevenRoutesAllowanceMb = 20;
constexpr int kFrameWaitMs = 250;
constexpr int kMaxFramesToShow = 60;
// Long enough for a route's cross-fade to end.
constexpr double kSettleMs = 600;

double residentMb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  if (!(statm >> size >> resident)) return 0;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// The figures a child prints, one "NAME VALUE" line each.
void put(const std::string& name, double value) { std::printf("%s %.4f\n", name.c_str(), value); }

struct FrameFigures {
  double median = 0;
  double p99 = 0;
  double worst = 0;
};

FrameFigures frameFigures(std::vector<double> times) {
  if (times.empty()) return {};
  std::sort(times.begin(), times.end());
  const auto at = [&](double q) {
    const size_t i = static_cast<size_t>(std::ceil(q * static_cast<double>(times.size()))) - 1;
    return times[std::min(i, times.size() - 1)];
  };
  return {at(0.5), at(0.99), times.back()};
}

void putFrames(const std::string& name, const std::vector<double>& times) {
  const FrameFigures f = frameFigures(times);
  put(name + ".median", f.median);
  put(name + ".p99", f.p99);
  put(name + ".worst", f.worst);
}

// A finger's path: down at `from`, `steps` moves to `to`, one per frame, up, then frames while
// what it moved settles. `frame(phase, x, y)` sends one event and draws the next frame.
void drag(const std::function<void(int, double, double)>& frame, double fromX, double fromY,
          double toX, double toY, int steps, int settleFrames) {
  frame(SDKUI_POINTER_DOWN, fromX, fromY);
  for (int i = 1; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    frame(SDKUI_POINTER_MOVE, fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
  }
  frame(SDKUI_POINTER_UP, toX, toY);
  for (int i = 0; i < settleFrames; ++i) frame(-1, 0, 0);
}

// ---- The module, through its C interface -----------------------------------------------------

// The state map the host sends to each screen, built with the screen's struct: every text in it
// is the screen's own, and `shown` is one of them that the filled screen shows.
using namespace sdkui::screens;

LoadingScreen filled(std::type_identity<LoadingScreen>, const std::string& shown) {
  return {.status = shown};
}

LegalScreen filled(std::type_identity<LegalScreen>, const std::string& shown) {
  return {.background = "assets/images/bg.[orientation].png",
          .heading = shown,
          .subheading = "Please read and accept the terms.",
          .checkbox = "I have read and accept the terms.",
          .next = "Next",
          .linkheading = "Documents",
          .link1 = "Terms of service",
          .link1url = "https://example.com/terms",
          .link2 = "Privacy policy",
          .link2url = "https://example.com/privacy"};
}

NoticeScreen filled(std::type_identity<NoticeScreen>, const std::string& shown) {
  return {.background = "assets/images/bg.[orientation].png",
          .heading = shown,
          .subheading = "A new version is ready to install.",
          .dismissable = true,
          .button1 = "Restart",
          .button2 = "Later",
          .button1style = "primary",
          .button2style = "issue",
          .button2subtitle = "in an hour"};
}

OptionsScreen filled(std::type_identity<OptionsScreen>, const std::string& shown) {
  return {.background = "assets/images/bg.[orientation].png",
          .heading = shown,
          .subheading = "Choose how to go on.",
          .dismissable = true,
          .footer = "Terms at https://example.com/terms apply.",
          .button1 = "Play",
          .button2 = "Sign in",
          .button3 = "Restore",
          .button1style = "awesome",
          .button2style = "primary",
          .button3style = "restorelink"};
}

VexamoIntroScreen filled(std::type_identity<VexamoIntroScreen>, const std::string& shown) {
  const std::string picture = "assets/images/bg.[orientation].png";
  const auto part = [](int n) { return "What the service gives you, part " + std::to_string(n); };
  return {.slide1heading = shown,
          .slide1subheading = part(1),
          .slide1background = picture,
          .slide2heading = "Slide 2",
          .slide2subheading = part(2),
          .slide2background = picture,
          .slide3heading = "Slide 3",
          .slide3subheading = part(3),
          .slide3background = picture,
          .slide4heading = "Slide 4",
          .slide4subheading = part(4),
          .slide4background = picture,
          .signin = "Sign in",
          .signup = "Create an account"};
}

OtherGamesScreen filled(std::type_identity<OtherGamesScreen>, const std::string& shown) {
  return {.dismissable = true,
          .heading = shown,
          .games = "talvekbg,talvekbg,talvekbg",
          .subheading = "More from the same studio."};
}

LegacyUpgradeRequestScreen filled(std::type_identity<LegacyUpgradeRequestScreen>,
                                  const std::string& shown) {
  return {.heading = shown,
          .subheading = "Tell us about the purchase you made before.",
          .email = "E-mail",
          .emailplaceholder = "you@example.com",
          .receiptheading = "Receipt",
          .receiptbutton = "Choose a picture",
          .receiptdescription = "A picture of the receipt of your purchase. ",
          .receiptlink = "Where do I find it?",
          .detailsheading = "Details",
          .detailsplaceholder = "Anything else we should know",
          .transactionidheading = "Transaction ID",
          .transactionidplaceholder = "GPA.0000-0000",
          .transactioniddescription = "It is written on the receipt.",
          .submit = "Send",
          .dismissable = true,
          .policy = "I accept the [terms of service].",
          .requiredstring = "required"};
}

struct Screen {
  std::string_view route;
  std::string_view type;
  // Sends the screen's state map, with `shown` in it.
  std::function<void(sdkui::host::Module& ui, const std::string& shown)> sendState;
};

template <class S>
Screen screenOf() {
  return {S::kRoute, S::kType, [](sdkui::host::Module& ui, const std::string& shown) {
            ui.sendState(filled(std::type_identity<S>{}, shown));
          }};
}

// Every screen, in the order they are pushed (each needs its `filled`).
using PushOrder = std::tuple<LoadingScreen, LegalScreen, NoticeScreen, OptionsScreen,
                             VexamoIntroScreen, OtherGamesScreen, LegacyUpgradeRequestScreen>;
static_assert(std::tuple_size_v<PushOrder> == std::tuple_size_v<AllScreens>,
              "every screen is pushed once");

const std::vector<Screen> kScreens = std::apply(
    [](auto... screens) { return std::vector<Screen>{screenOf<decltype(screens)>()...}; },
    PushOrder{});

const Screen* screenOfType(std::string_view type) {
  for (const Screen& screen : kScreens) {
    if (type == screen.type) return &screen;
  }
  return nullptr;
}

class ModuleHost {
 public:
  ModuleHost() {
    sdkui::host::Callbacks callbacks;
    callbacks.onCall = [this](const sdkui::host::Call& call, sdkui::host::Reply reply) {
      reply.success();
      if (call.method != "requestinitialstate" || ui_ == nullptr) return;
      const std::string* type = call.argument.as<std::string>();
      const Screen* screen = type != nullptr ? screenOfType(*type) : nullptr;
      if (screen == nullptr) return;
      const auto shown = shown_.find(*type);
      sendState(*screen, shown != shown_.end() ? shown->second : std::string("Heading"));
    };
    callbacks.onLog = [](std::string_view) {};
    shown_["LoadingScreen"] = "Checking for updates";
    ui_ = std::make_unique<sdkui::host::Module>(std::move(callbacks), "/loading");
  }

  sdkui::host::Module& ui() { return *ui_; }

  // The text the next state map of `type` will show.
  void willShow(const std::string& type, const std::string& text) { shown_[type] = text; }

  void sendState(const Screen& screen, const std::string& shown) {
    stateSentAt_ = nowMs();
    screen.sendState(*ui_, shown);
  }

  // The end of the first frame that began after the last state map went out (a state map is
  // taken while it is sent, so that frame draws it); 0 when none came within kMaxFramesToShow.
  double firstFrameAfterState() {
    for (int i = 0; i < kMaxFramesToShow; ++i) {
      const double began = nowMs();
      sdkui::host::waitFrame(*ui_, kFrameWaitMs);
      const double ended = nowMs();
      if (stateSentAt_ != 0 && began >= stateSentAt_) return ended;
    }
    return 0;
  }

  // The end of the first frame drawn once no picture is being read any more (pictures are decoded
  // off the UI thread and come in after the frame that first shows their screen).
  double firstFrameWithPictures() {
    sdkui::host::waitPictures(*ui_, 5000);
    sdkui::host::waitFrame(*ui_, kFrameWaitMs);
    return nowMs();
  }

  // Whether the screen on top shows `text` now.
  bool shows(const std::string& text) const { return sdkui::host::find(*ui_, text).has_value(); }

  void resetStateClock() { stateSentAt_ = 0; }

  // Frames at the display's rate for `ms`, so that fades and snaps run as they would on a phone.
  void settle(double ms) {
    const double until = nowMs() + ms;
    while (nowMs() < until) {
      const double began = nowMs();
      sdkui::host::waitFrame(*ui_, kFrameWaitMs);
      pace(began);
    }
  }

  // Handles events until one display frame has passed since `began`.
  void pace(double began) {
    while (nowMs() < began + kFrameMs) {
      ui_->processEvents(1);
      usleep(200);
    }
  }

 private:
  std::map<std::string, std::string, std::less<>> shown_;
  double stateSentAt_ = 0;
  std::unique_ptr<sdkui::host::Module> ui_;
};

int runModule() {
  const double start = nowMs();
  ModuleHost host;
  host.ui().setDisplay({.width = kWidth, .height = kHeight, .pixelRatio = 1});
  sdkui::host::waitFrame(host.ui(), 5000);
  put("start", nowMs() - start);
  put("start.pictures", host.firstFrameWithPictures() - start);
  host.settle(kSettleMs);
  put("memory.one", residentMb());

  int turn = 0;
  for (const Screen& screen : kScreens) {
    const std::string name(screen.route.substr(1));
    const std::string shown = "Heading " + std::to_string(++turn);
    host.willShow(std::string(screen.type), shown);
    host.resetStateClock();
    const double pushed = nowMs();
    host.ui().push(screen.route);
    put("push." + name, host.firstFrameAfterState() - pushed);
    put("pictures." + name, host.firstFrameWithPictures() - pushed);
    // The fade in has ended: the screen shows what its state map said.
    host.settle(kSettleMs);
    put("filled." + name, host.shows(shown) ? 1 : 0);

    const std::string again = shown + " again";
    const double sent = nowMs();
    host.sendState(screen, again);
    put("state." + name, host.firstFrameAfterState() - sent);
    put("redrawn." + name, host.shows(again) ? 1 : 0);
  }
  host.settle(kSettleMs);
  put("memory.seven", residentMb());

  const auto frame = [&](std::vector<double>& times) {
    return [&](int phase, double x, double y) {
      const double began = nowMs();
      if (phase >= 0) host.ui().pointer(static_cast<sdkui::host::Pointer>(phase), x, y);
      sdkui::host::waitFrame(host.ui(), kFrameWaitMs);
      times.push_back(nowMs() - began);
      host.pace(began);
    };
  };

  // The form is on top now; the intro slides come back on top for their swipes.
  std::vector<double> scroll;
  for (int i = 0; i < 3; ++i) {
    drag(frame(scroll), kWidth / 2, 700, kWidth / 2, 150, 25, 30);
    drag(frame(scroll), kWidth / 2, 150, kWidth / 2, 700, 25, 30);
  }
  putFrames("scroll", scroll);

  host.ui().pop();  // the form
  host.ui().pop();  // the other games
  host.settle(kSettleMs);
  std::vector<double> swipe;
  for (int i = 0; i < 2; ++i) {
    for (int page = 0; page < 3; ++page) drag(frame(swipe), 340, 300, 40, 300, 20, 30);
    for (int page = 0; page < 3; ++page) drag(frame(swipe), 40, 300, 340, 300, 20, 30);
  }
  putFrames("swipe", swipe);

  while (host.ui().pop() == SDKUI_OK) {
  }
  host.settle(2 * kSettleMs);
  put("memory.back", residentMb());
  return 0;
}

// ---- The bare window, in plain Qt Quick ------------------------------------------------------

bool waitFrame(QQuickWindow& window, int maxMs) {
  QEventLoop loop;
  bool drawn = false;
  auto connection = QObject::connect(
      &window, &QQuickWindow::frameSwapped, &loop,
      [&] {
        drawn = true;
        loop.quit();
      },
      Qt::QueuedConnection);
  QTimer::singleShot(maxMs, &loop, &QEventLoop::quit);
  window.update();
  loop.exec();
  QObject::disconnect(connection);
  return drawn;
}

void sendMouse(QQuickWindow& window, int phase, QPointF at) {
  static const double clockStart = nowMs();
  QEvent::Type type = QEvent::MouseMove;
  Qt::MouseButton button = Qt::NoButton;
  Qt::MouseButtons buttons = Qt::LeftButton;
  if (phase == SDKUI_POINTER_DOWN) {
    type = QEvent::MouseButtonPress;
    button = Qt::LeftButton;
  } else if (phase == SDKUI_POINTER_UP) {
    type = QEvent::MouseButtonRelease;
    button = Qt::LeftButton;
    buttons = Qt::NoButton;
  }
  QMouseEvent event(type, at, at, window.mapToGlobal(at), button, buttons, Qt::NoModifier);
  event.setTimestamp(static_cast<ulong>(nowMs() - clockStart));
  QCoreApplication::sendEvent(&window, &event);
}

int runBare() {
  const double start = nowMs();
  int argc = 1;
  std::array<char, 5> name{'b', 'a', 'r', 'e', '\0'};
  std::array<char*, 2> argv{name.data(), nullptr};
  QGuiApplication application(argc, argv.data());
  auto engine = std::make_unique<QQmlEngine>();
  auto window = std::make_unique<QQuickWindow>();
  window->setColor(Qt::black);
  window->resize(static_cast<int>(kWidth), static_cast<int>(kHeight));
  window->contentItem()->setSize(QSizeF(kWidth, kHeight));
  QQmlComponent component(engine.get(),
                          QUrl(QStringLiteral("qrc:/BenchBaseline/baseline/BareScene.qml")),
                          QQmlComponent::PreferSynchronous);
  std::vector<std::unique_ptr<QQuickItem>> scenes;
  const auto makeScene = [&](const QString& heading) -> QQuickItem* {
    std::unique_ptr<QObject> object(component.beginCreate(engine->rootContext()));
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (item == nullptr) return nullptr;
    object.release();
    // What a new scene covers is not drawn, as the module draws no covered route.
    if (!scenes.empty()) scenes.back()->setVisible(false);
    scenes.emplace_back(item);
    item->setParentItem(window->contentItem());
    item->setProperty("heading", heading);
    item->setProperty("spinning", scenes.size() == 1);
    component.completeCreate();
    return item;
  };
  if (makeScene(QStringLiteral("Checking for updates")) == nullptr) {
    std::fprintf(stderr, "the bare scene does not load: %s\n", qPrintable(component.errorString()));
    return 1;
  }
  window->show();
  waitFrame(*window, 5000);
  put("start", nowMs() - start);
  // The bare window decodes its pictures before its first frame.
  put("start.pictures", nowMs() - start);
  const auto pace = [](double began) {
    while (nowMs() < began + kFrameMs) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
      usleep(200);
    }
  };
  const auto settle = [&](double ms) {
    const double until = nowMs() + ms;
    while (nowMs() < until) {
      const double began = nowMs();
      waitFrame(*window, kFrameWaitMs);
      pace(began);
    }
  };
  settle(kSettleMs);
  put("memory.one", residentMb());

  for (int turn = 1; turn <= 7; ++turn) {
    const double pushed = nowMs();
    makeScene(QStringLiteral("Heading %1").arg(turn));
    waitFrame(*window, kFrameWaitMs);
    put("push", nowMs() - pushed);
    put("pictures", nowMs() - pushed);
    settle(kSettleMs);
    const double sent = nowMs();
    scenes.back()->setProperty("heading", QStringLiteral("Heading %1 again").arg(turn));
    waitFrame(*window, kFrameWaitMs);
    put("state", nowMs() - sent);
  }
  settle(kSettleMs);
  put("memory.seven", residentMb());

  const auto frame = [&](std::vector<double>& times) {
    return [&](int phase, double x, double y) {
      const double began = nowMs();
      if (phase >= 0) sendMouse(*window, phase, QPointF(x, y));
      waitFrame(*window, kFrameWaitMs);
      times.push_back(nowMs() - began);
      pace(began);
    };
  };
  QQuickItem& top = *scenes.back();
  top.setProperty("scrolling", true);
  std::vector<double> scroll;
  for (int i = 0; i < 3; ++i) {
    drag(frame(scroll), kWidth / 2, 700, kWidth / 2, 150, 25, 30);
    drag(frame(scroll), kWidth / 2, 150, kWidth / 2, 700, 25, 30);
  }
  putFrames("scroll", scroll);
  top.setProperty("scrolling", false);
  std::vector<double> swipe;
  for (int i = 0; i < 2; ++i) {
    for (int page = 0; page < 3; ++page) drag(frame(swipe), 340, 300, 40, 300, 20, 30);
    for (int page = 0; page < 3; ++page) drag(frame(swipe), 40, 300, 340, 300, 20, 30);
  }
  putFrames("swipe", swipe);

  scenes.resize(1);
  scenes.front()->setVisible(true);
  settle(2 * kSettleMs);
  put("memory.back", residentMb());
  scenes.clear();
  window.reset();
  engine.reset();
  return 0;
}

// ---- The turns and the table -----------------------------------------------------------------

using Figures = std::map<std::string, double>;

std::optional<Figures> runChild(const fs::path& self, const char* subject) {
  const std::string command = "'" + self.string() + "' --child " + subject;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  Figures figures;
  std::array<char, 512> line{};
  while (std::fgets(line.data(), static_cast<int>(line.size()), pipe) != nullptr) {
    std::array<char, 256> name{};
    double value = 0;
    if (std::sscanf(line.data(), "%255s %lf", name.data(), &value) == 2) {
      figures[name.data()] = value;
    }
  }
  if (pclose(pipe) != 0) return std::nullopt;
  return figures;
}

struct Turns {
  std::vector<Figures> module;
  std::vector<Figures> bare;

  std::vector<double> of(const std::vector<Figures>& runs, const std::string& name) const {
    std::vector<double> values;
    for (const Figures& f : runs) {
      const auto it = f.find(name);
      if (it != f.end()) values.push_back(it->second);
    }
    return values;
  }
  // Module over bare within each turn.
  std::vector<double> ratios(const std::string& moduleName, const std::string& bareName) const {
    std::vector<double> values;
    for (size_t i = 0; i < module.size() && i < bare.size(); ++i) {
      const auto m = module[i].find(moduleName);
      const auto b = bare[i].find(bareName);
      if (m != module[i].end() && b != bare[i].end() && b->second > 0) {
        values.push_back(m->second / b->second);
      }
    }
    return values;
  }
};

void printRow(const Turns& turns, const std::string& label, const std::string& moduleName,
              const std::string& bareName, const char* unit, const char* mark = "") {
  std::printf("%-36s %-22s %-22s %-18s%s\n", (label + " (" + unit + ")").c_str(),
              spreadText(spreadOf(turns.of(turns.module, moduleName)), "%.1f").c_str(),
              spreadText(spreadOf(turns.of(turns.bare, bareName)), "%.1f").c_str(),
              spreadText(spreadOf(turns.ratios(moduleName, bareName)), "%.2f").c_str(), mark);
}

class Targets {
 public:
  void check(const std::string& what, double figure, double limit, const char* format) {
    const bool met = figure <= limit;
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), format, figure);
    std::printf("  %-56s %-12s %s\n", what.c_str(), text.data(), met ? "met" : "MISSED");
    if (!met) ++missed_;
  }
  int missed() const { return missed_; }

 private:
  int missed_ = 0;
};

int runTurns(int repeats) {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error) {
    std::fprintf(stderr, "can't find this program's own file\n");
    return 1;
  }
  // Both children draw headless, and neither waits for an idle timer before a frame.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QT_QPA_UPDATE_IDLE_TIME", "0", 0);

  Turns turns;
  for (int turn = 0; turn < repeats; ++turn) {
    std::fprintf(stderr, "turn %d of %d\n", turn + 1, repeats);
    std::optional<Figures> bare = runChild(self, "bare");
    std::optional<Figures> module = runChild(self, "module");
    if (!bare || !module) {
      std::fprintf(stderr, "turn %d failed\n", turn + 1);
      return 1;
    }
    turns.bare.push_back(std::move(*bare));
    turns.module.push_back(std::move(*module));
  }

  std::printf(
      "UI module against a bare Qt Quick window, %.0fx%.0f offscreen, %d turns of a fresh "
      "process each\nmin median max over the turns; ratios module/bare within a turn\n\n",
      kWidth, kHeight, repeats);
  std::printf("%-36s %-22s %-22s %-18s\n", "figure", "module", "bare window", "ratio");
  printRow(turns, "start to first frame", "start", "start", "ms");
  printRow(turns, "start, pictures in", "start.pictures", "start.pictures", "ms");
  bool placeholders = false;
  for (const Screen& screen : kScreens) {
    const std::string name(screen.route.substr(1));
    const bool filled = spreadOf(turns.of(turns.module, "filled." + name)).min > 0;
    placeholders = placeholders || !filled;
    printRow(turns, "push " + std::string(screen.route), "push." + name, "push", "ms",
             filled ? "" : "  *");
  }
  for (const Screen& screen : kScreens) {
    const std::string name(screen.route.substr(1));
    printRow(turns, "push " + std::string(screen.route) + ", pictures in", "pictures." + name,
             "pictures", "ms");
  }
  for (const Screen& screen : kScreens) {
    const std::string name(screen.route.substr(1));
    const bool redrawn = spreadOf(turns.of(turns.module, "redrawn." + name)).min > 0;
    placeholders = placeholders || !redrawn;
    printRow(turns, "state " + std::string(screen.route), "state." + name, "state", "ms",
             redrawn ? "" : "  *");
  }
  const bool formFilled = spreadOf(turns.of(turns.module, "filled.legacyupgraderequest")).min > 0;
  for (const char* figure : {"median", "p99", "worst"}) {
    printRow(turns, std::string("intro swipe frame ") + figure, std::string("swipe.") + figure,
             std::string("swipe.") + figure, "ms");
  }
  for (const char* figure : {"median", "p99", "worst"}) {
    printRow(turns, std::string("form scroll frame ") + figure, std::string("scroll.") + figure,
             std::string("scroll.") + figure, "ms", formFilled ? "" : "  *");
  }
  printRow(turns, "memory, one screen", "memory.one", "memory.one", "MB");
  printRow(turns, "memory, seven routes over it", "memory.seven", "memory.seven", "MB");
  printRow(turns, "memory, back to one", "memory.back", "memory.back", "MB");
  if (placeholders) {
    std::printf(
        "\n* the screen did not show the heading of its state map once it had faded in (a "
        "placeholder view): the figure is the time to the first frame after the state map\n");
  }

  std::printf("\n%-58s %s\n", "targets (decided by the median)", "figure");
  Targets targets;
  targets.check("start: at most x1.3 the bare window",
                spreadOf(turns.ratios("start", "start")).median, kStartRatio, "x%.2f");
  for (const Screen& screen : kScreens) {
    const std::string name(screen.route.substr(1));
    targets.check("push " + std::string(screen.route) + ": within one frame",
                  spreadOf(turns.of(turns.module, "push." + name)).median, kFrameMs, "%.1f ms");
  }
  for (const Screen& screen : kScreens) {
    const std::string name(screen.route.substr(1));
    targets.check("state " + std::string(screen.route) + ": within one frame",
                  spreadOf(turns.of(turns.module, "state." + name)).median, kFrameMs, "%.1f ms");
  }
  targets.check("intro swipe: 99th percentile within one frame",
                spreadOf(turns.of(turns.module, "swipe.p99")).median, kFrameMs, "%.1f ms");
  targets.check("form scroll: 99th percentile within one frame",
                spreadOf(turns.of(turns.module, "scroll.p99")).median, kFrameMs, "%.1f ms");
  targets.check("memory, one screen: at most x1.3 the bare window",
                spreadOf(turns.ratios("memory.one", "memory.one")).median, kMemoryRatio, "x%.2f");
  std::vector<double> above;
  for (size_t i = 0; i < turns.module.size(); ++i) {
    above.push_back(turns.module[i]["memory.seven"] - turns.bare[i]["memory.one"]);
  }
  targets.check("memory, seven routes: at most 20 MB above the bare window", spreadOf(above).median,
                kSevenRoutesAllowanceMb, "%.1f MB");
  std::printf("\n%s\n", targets.missed() == 0
                            ? "every target met"
                            : (std::to_string(targets.missed()) + " target(s) missed").c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
    if (std::strcmp(argv[2], "module") == 0) return runModule();
    if (std::strcmp(argv[2], "bare") == 0) return runBare();
  }
  int repeats = 5;
  if (argc == 2) {
    char* end = nullptr;
    const long n = std::strtol(argv[1], &end, 10);
    if (end == argv[1] || *end != '\0' || n < 1 || n > 100) {
      std::fprintf(stderr, "usage: ui_speed [REPEATS]   (1 to 100, default 5)\n");
      return 2;
    }
    repeats = static_cast<int>(n);
  } else if (argc > 2) {
    std::fprintf(stderr, "usage: ui_speed [REPEATS]   (1 to 100, default 5)\n");
    return 2;
  }
  return runTurns(repeats);
}
