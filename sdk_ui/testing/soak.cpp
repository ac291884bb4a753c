#include "testing/soak.h"

#include <malloc.h>
#include <sdkui/sdkui.h>
#include <sdkui/sdkui_automation.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWindow>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <sdkui/sdkui.hpp>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "bridge/host.h"
#include "screens/screen_contracts.h"

namespace sdkui::testing {
namespace {

using Clock = std::chrono::steady_clock;

double residentMb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  if (!(statm >> size >> resident)) return 0;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Where resident memory lies, in MB: the main heap's pages, other anonymous pages (thread arenas,
// the JavaScript heap, stacks, graphics buffers) and pages of mapped files (libraries, fonts).
struct ResidentParts {
  double heap = 0;
  double anonymous = 0;
  double files = 0;
};

ResidentParts residentParts() {
  ResidentParts parts;
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  double* current = nullptr;
  while (std::getline(smaps, line)) {
    if (line.empty()) continue;
    // A mapping's header begins with its address range ("55d0c-55d1f r-xp ..."); its fields
    // begin with a capitalised name ("Rss:      120 kB").
    const size_t colon = line.find(':');
    const bool field = colon != std::string::npos && line.find(' ') > colon;
    if (!field) {
      // The path, if any, is the sixth column.
      std::string path;
      size_t at = 0;
      for (int column = 0; column < 5 && at != std::string::npos; ++column) {
        at = line.find_first_not_of(' ', line.find(' ', at));
      }
      if (at != std::string::npos) path = line.substr(at);
      if (path == "[heap]") {
        current = &parts.heap;
      } else if (path.empty() || path.front() == '[') {
        current = &parts.anonymous;
      } else {
        current = &parts.files;
      }
    } else if (current && line.compare(0, 4, "Rss:") == 0) {
      *current += std::strtod(line.c_str() + 4, nullptr) / 1e3;
    }
  }
  return parts;
}

// What the program has allocated and not freed, in MB, whatever pages the allocator keeps.
double heapInUseMb() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / 1e6;
}

// Collects the JavaScript garbage of every QML engine with a window: objects no longer reached
// but not yet collected are not memory the module holds.
void collectJavaScriptGarbage() {
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    auto* quick = qobject_cast<QQuickWindow*>(window);
    if (quick == nullptr) continue;
    for (QQuickItem* item : quick->contentItem()->childItems()) {
      if (QQmlEngine* engine = qmlEngine(item)) {
        engine->collectGarbage();
        break;
      }
    }
  }
}

// Ends the process when the run stops making progress: a hang inside the module would otherwise
// stop the run without a word.
class Watchdog {
 public:
  explicit Watchdog(double seconds)
      : limit_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds))),
        thread_([this] { watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  void alive() { lastAlive_.store(Clock::now().time_since_epoch().count()); }
  // What the run does now (a text that lives as long as the program), for the message of a hang.
  void doing(const char* what, int64_t step) {
    doing_.store(what);
    step_.store(step);
    alive();
  }

 private:
  void watch() {
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, std::chrono::milliseconds(500), [this] { return done_; })) {
      const Clock::time_point last{Clock::duration(lastAlive_.load())};
      if (Clock::now() - last > limit_) {
        std::fprintf(stderr, "soak: no progress for %.0f s in step %lld (%s): the module hangs\n",
                     std::chrono::duration<double>(limit_).count(),
                     static_cast<long long>(step_.load()), doing_.load());
        std::abort();
      }
    }
  }

  const Clock::duration limit_;
  std::atomic<Clock::rep> lastAlive_{Clock::now().time_since_epoch().count()};
  std::atomic<const char*> doing_{"the start"};
  std::atomic<int64_t> step_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread thread_;
};

// The characters random texts are made of: a fixed set, so that the font caches fill up during
// the warm-up instead of growing with every new character.
constexpr std::array<std::string_view, 24> kPieces{
    "a",
    "Z",
    "0",
    " ",
    " ",
    "\n",
    ".",
    "[",
    "]",
    "é",
    "ß",
    "Я",
    "ж",
    "日",
    "本",
    "€",
    "https://example.com/a",
    "[terms]",
    "  ",
    "\t",
    "assets/images/",
    "talvekbg",
    ",",
    "\"",
};

constexpr std::array<std::string_view, 10> kAssetTexts{
    "assets/images/bg.[orientation].png",
    "assets/images/talvekbg.png",
    "assets/images/close.png",
    "assets/images/missing.png",
    "assets/images/../secret.png",
    "",
    "[orientation]",
    "/nonexistent/picture.png",
    "assets/images/miniarrow.png",
    "talvekbg",
};

constexpr std::array<std::string_view, 8> kStyles{"primary", "error",   "issue",       "loading",
                                                  "awesome", "Primary", "restorelink", ""};

constexpr std::array<std::string_view, 8> kOtherRoutes{
    "/Loading", "/loading/", "loading", "debug", "", "/nothing", "/othergames ", "/"};

class Soak {
 public:
  explicit Soak(const SoakOptions& options)
      : options_(options), random_(options.seed), watchdog_(options.hangSeconds) {}

  SoakResult run() {
    host::Callbacks callbacks;
    callbacks.onCall = [this](const host::Call& call, host::Reply reply) {
      received(call, std::move(reply));
    };
    callbacks.onLog = [this](std::string_view) { ++logLines_; };
    int status = SDKUI_OK;
    ui_ = host::Module::tryStart(std::move(callbacks), "/loading", status);
    if (!ui_) {
      fail("the module does not start: " + std::string(sdkui_status_text(status)));
      return std::move(result_);
    }
    display_ = kStartDisplay;
    ui_->setDisplay(display_);
    pushed("/loading");
    result_.memoryChecked = checksMemory();

    const auto start = Clock::now();
    const auto end = start + seconds(options_.seconds);
    const auto warmUpEnd = start + seconds(options_.seconds * options_.warmUpShare);
    bool warm = false;
    int64_t windowStart = 0;
    auto nextReport = start + std::chrono::seconds(10);
    while (Clock::now() < end && result_.failures.size() < kMaxFailures) {
      step();
      watchdog_.alive();
      if (!warm && Clock::now() >= warmUpEnd) {
        result_.memoryMb.push_back(settledResidentMb());
        windowStart = result_.cycles;
        warm = true;
      } else if (warm && result_.cycles - windowStart >= SoakOptions::kCyclesPerWindow) {
        checkGrowth(settledResidentMb(), result_.cycles - windowStart);
        windowStart = result_.cycles;
      }
      if (options_.report && Clock::now() >= nextReport) {
        nextReport += std::chrono::seconds(10);
        std::fprintf(stderr, "soak: %.0f s, %lld cycles, %lld state maps, %.1f MB resident\n",
                     std::chrono::duration<double>(Clock::now() - start).count(),
                     static_cast<long long>(result_.cycles),
                     static_cast<long long>(result_.statesSent), residentMb());
      }
    }
    watchdog_.doing("the end of the run", steps_);
    popAll();
    answerHeld();
    ui_->processEvents(0);
    checkReplies(/*all=*/true);
    if (warm) checkGrowth(settledResidentMb(), result_.cycles - windowStart);
    watchdog_.doing("the stop of the module", steps_);
    ui_.reset();
    if (!Host::callHandlers().empty()) fail("the registry is not empty after the module stopped");
    return std::move(result_);
  }

 private:
  static constexpr size_t kMaxFailures = 20;
  static constexpr host::Display kStartDisplay{.width = 390, .height = 844, .pixelRatio = 3};
  static constexpr size_t kMaxDepth = 9;
  static constexpr size_t kMaxHeld = 40;
  static constexpr auto kQuickDrop = std::chrono::seconds(2);
  static constexpr auto kLateDrop = std::chrono::seconds(10);

  struct Route {
    std::string type;  // empty for a route that shows "unknown route"
    int64_t serial;
  };

  // One call sent to the module and the replies it got.
  struct ReplySlot {
    bool used = false;
    int replies = 0;
    int64_t sentAtStep = 0;
    int64_t* received = nullptr;  // the run's count of replies
  };

  static Clock::duration seconds(double s) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
  }

  // Resident memory in the same state at every sample: one route left, the display the run began
  // with, the same short status on the loading screen, its frames drawn and a few seconds idle.
  // What a sample would otherwise hold by chance (a huge text on screen, a tablet-sized window,
  // garbage not yet collected, the allocator's free lists) would swamp the growth it looks for.
  double settledResidentMb() {
    watchdog_.doing("a sample of memory", steps_);
    popAll();
    display_ = kStartDisplay;
    ui_->setDisplay(display_);
    answerHeld();
    sendBytes(encodeMethodCall("LoadingScreen.setState",
                               Value(ValueMap{{Value("status"), Value("Loading")}})));
    for (int frame = 0; frame < 3; ++frame) {
      sdkui_wait_frame(ui_->handle(), 200);
      ui_->processEvents(5);
    }
    sdkui_wait_pictures(ui_->handle(), 5000);
    checkReplies(/*all=*/true);
    // What the last steps set going (pictures read, views loaded, objects handed to a later
    // deletion, caches on timers) ends within seconds of idle: without the pause the heap in use
    // of two samples differed by up to 6 MB.
    // A run without the bound only shows its samples and does not wait.
    const auto idleEnd =
        Clock::now() + (checksMemory() ? seconds(options_.settleSeconds) : Clock::duration{});
    while (Clock::now() < idleEnd) {
      ui_->processEvents(50);
      watchdog_.alive();
    }
    collectJavaScriptGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui_->processEvents(5);
    watchdog_.alive();
    malloc_trim(0);
    const double mb = residentMb();
    result_.heapMb.push_back(heapInUseMb());
    if (options_.report) {
      const ResidentParts parts = residentParts();
      std::fprintf(stderr,
                   "soak: settled after %lld cycles: %.1f MB resident (main heap %.1f, other "
                   "anonymous %.1f, files %.1f), %.1f MB heap in use\n",
                   static_cast<long long>(result_.cycles), mb, parts.heap, parts.anonymous,
                   parts.files, result_.heapMb.back());
    }
    return mb;
  }

  // A new sample of resident memory, `cycles` after the one before it.
  void checkGrowth(double mb, int64_t cycles) {
    const double before = result_.memoryMb.back();
    result_.memoryMb.push_back(mb);
    if (checksMemory() && mb - before > options_.allowedGrowthMb) {
      fail("resident memory grew from " + std::to_string(before) + " MB to " + std::to_string(mb) +
           " MB over " + std::to_string(cycles) + " cycles");
    }
  }

  bool checksMemory() const { return options_.checkMemory && !SDKUI_SOAK_UNDER_ADDRESS_SANITIZER; }

  void fail(std::string what) {
    if (result_.failures.size() < kMaxFailures) result_.failures.push_back(std::move(what));
  }

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
  double between(double a, double b) {
    return std::uniform_real_distribution<double>(a, b)(random_);
  }

  // ---- The steps ------------------------------------------------------------------------------

  // The kinds of step, each with its share of the rolls (out of 100).
  struct StepKind {
    int upTo;
    const char* what;
    void (Soak::*run)();
  };

  void step() {
    static constexpr std::array<StepKind, 10> kSteps{{
        {12, "a push", &Soak::pushRandom},
        {18, "a pop", &Soak::popAndCheck},
        {28, "a storm of pushes and pops", &Soak::storm},
        {58, "a state map", &Soak::sendRandomState},
        {63, "a stray call", &Soak::sendStrayCall},
        {67, "a change of the display", &Soak::changeDisplay},
        {82, "a tap", &Soak::tapSomewhere},
        {86, "typing", &Soak::typeSomething},
        {89, "late answers", &Soak::answerHeld},
        {100, "a frame", &Soak::waitAFrame},
    }};
    ++steps_;
    checkWaits_ = {};
    const auto began = Clock::now();
    const int roll = pick(100);
    const StepKind& kind = *std::find_if(kSteps.begin(), kSteps.end(),
                                         [roll](const StepKind& k) { return roll < k.upTo; });
    watchdog_.doing(kind.what, steps_);
    (this->*kind.run)();
    ui_->processEvents(0);
    checkReplies(/*all=*/false);
    timed(kind.what, Clock::now() - began);
  }

  void waitAFrame() { sdkui_wait_frame(ui_->handle(), 200); }

  // The longest step of the run, and how many took more than a second. A registry check waits
  // for the popped routes' fades; that wait is the check's, not the step's.
  void timed(const char* kind, Clock::duration took) {
    const double s = std::chrono::duration<double>(took - checkWaits_).count();
    if (s > 1) ++result_.stepsOverASecond;
    if (s > result_.longestStepSeconds) {
      result_.longestStepSeconds = s;
      result_.longestStep = kind;
    }
  }

  std::string randomRoute() {
    if (chance(0.1)) return std::string(kOtherRoutes[pick(8)]);
    return std::string(kScreenContracts[pick(static_cast<int>(kScreenContracts.size()))]->route);
  }

  void pushRandom() {
    if (stack_.size() >= kMaxDepth) return popAndCheck();
    const std::string route = randomRoute();
    if (ui_->push(route) != SDKUI_OK) fail("push " + route + " refused");
    pushed(route);
  }

  void pushed(const std::string& route) {
    const ScreenContract* screen = contractOfRoute(route);
    Route r{screen != nullptr ? std::string(screen->type) : std::string(), ++serial_};
    if (!r.type.empty()) newest_[r.type] = r.serial;
    stack_.push_back(std::move(r));
  }

  bool popOne() {
    const int status = ui_->pop();
    if (stack_.size() <= 1) {
      if (status == SDKUI_OK) fail("the last route was popped");
      return false;
    }
    if (status != SDKUI_OK)
      fail("a pop was refused with " + std::to_string(stack_.size()) + " routes");
    stack_.pop_back();
    ++result_.cycles;
    return true;
  }

  void popAndCheck() {
    if (popOne()) checkRegistry();
  }

  // Pushes and pops one after the other without waiting for a fade.
  void storm() {
    const int n = 1 + pick(8);
    for (int i = 0; i < n && stack_.size() < kMaxDepth; ++i) {
      const std::string route = randomRoute();
      ui_->push(route);
      pushed(route);
      if (chance(0.5)) sendRandomState();
    }
    for (int i = 0; i < n; ++i) popOne();
    checkRegistry();
  }

  void popAll() {
    while (stack_.size() > 1) popOne();
    checkRegistry();
  }

  // The types whose newest screen is still on the stack: those the registry must hold.
  std::set<std::string> expectedRegistry() const {
    std::set<std::string> types;
    for (const Route& r : stack_) {
      const auto newest = newest_.find(r.type);
      if (!r.type.empty() && newest != newest_.end() && newest->second == r.serial) {
        types.insert(r.type);
      }
    }
    return types;
  }

  static std::set<std::string> actualRegistry() {
    std::set<std::string> types;
    for (const auto& [type, handlers] : Host::callHandlers()) types.insert(type);
    return types;
  }

  // Once the popped routes have faded out and gone, the registry holds what the stack says. A fade
  // takes 300 ms, but frames of screens with huge texts on a busy machine can stretch it to
  // seconds: a registration counts as left behind only when it outlives kLateDrop.
  void checkRegistry() {
    ++result_.registryChecks;
    const std::set<std::string> expected = expectedRegistry();
    const auto began = Clock::now();
    while (actualRegistry() != expected && Clock::now() < began + kLateDrop) {
      sdkui_wait_frame(ui_->handle(), 50);
      ui_->processEvents(5);
      watchdog_.alive();
    }
    const double waited = std::chrono::duration<double>(Clock::now() - began).count();
    checkWaits_ += Clock::now() - began;
    if (waited > std::chrono::duration<double>(kQuickDrop).count()) {
      ++result_.slowDrops;
      result_.slowestDropSeconds = std::max(result_.slowestDropSeconds, waited);
    }
    const std::set<std::string> actual = actualRegistry();
    if (actual == expected) return;
    auto list = [](const std::set<std::string>& s) {
      std::string out;
      for (const std::string& t : s) out += (out.empty() ? "" : ", ") + t;
      return "{" + out + "}";
    };
    fail("after a pop the registry still holds " + list(actual) + " after " +
         std::to_string(std::chrono::duration_cast<std::chrono::seconds>(kLateDrop).count()) +
         " s, the stack says " + list(expected) + ", step " + std::to_string(steps_));
  }

  // ---- Values ---------------------------------------------------------------------------------

  std::string randomText() {
    if (chance(0.02)) return std::string(20000 + pick(30000), 'W');  // a huge text
    if (chance(0.3)) return std::string(kAssetTexts[pick(static_cast<int>(kAssetTexts.size()))]);
    if (chance(0.1)) return std::string(kStyles[pick(static_cast<int>(kStyles.size()))]);
    std::string text;
    const int n = pick(chance(0.1) ? 400 : 24);
    for (int i = 0; i < n; ++i) text += kPieces[pick(static_cast<int>(kPieces.size()))];
    return text;
  }

  Value deepValue(int depth) {
    if (depth == 0) return Value(randomText());
    if (chance(0.5)) return Value(ValueList{deepValue(depth - 1), Value(int64_t{depth})});
    return Value(ValueMap{{Value("k"), deepValue(depth - 1)}});
  }

  Value wrongValue() {
    switch (pick(8)) {
      case 0:
        return Value(int64_t{pick(1000) - 500});
      case 1:
        return Value(between(-1e9, 1e9));
      case 2:
        return Value(ValueList{Value("a"), Value(true)});
      case 3:
        return Value(ValueMap{{Value("x"), Value(1)}});
      case 4:
        return deepValue(1 + pick(60));
      case 5:
        return Value(Bytes{1, 2, 3});
      case 6:
        return Value(std::vector<double>{1.5, 2.5});
      default:
        return Value(int64_t{1} << 40);
    }
  }

  Value valueFor(KeyType type) {
    const int roll = pick(100);
    if (roll < 8) return Value();        // null: keeps the field
    if (roll < 14) return wrongValue();  // stops the copy at this key
    if (roll < 17) return type == KeyType::kText ? Value(chance(0.5)) : Value(randomText());
    if (type == KeyType::kFlag) return Value(chance(0.5));
    return Value(randomText());
  }

  Value randomState(const ScreenContract& screen) {
    ValueMap map;
    for (const StateKey& key : screen.keys) {
      if (chance(0.4)) continue;  // absent
      map.emplace_back(Value(std::string(key.name)), valueFor(key.type));
    }
    const int unknown = pick(3);
    for (int i = 0; i < unknown; ++i) {
      map.emplace_back(Value("unknown" + std::to_string(pick(5))),
                       chance(0.5) ? Value(randomText()) : wrongValue());
    }
    if (chance(0.03)) map.emplace_back(Value(int64_t{7}), Value("a key that is not a text"));
    std::shuffle(map.begin(), map.end(), random_);
    return Value(std::move(map));
  }

  // ---- Calls to the module --------------------------------------------------------------------

  static void replied(void* context, const uint8_t*, size_t) {
    auto* slot = static_cast<ReplySlot*>(context);
    ++slot->replies;
    ++*slot->received;
  }

  void sendBytes(const Bytes& call, const char* channel = SDKUI_CHANNEL) {
    ReplySlot& slot = slots_[nextSlot_];
    nextSlot_ = (nextSlot_ + 1) % slots_.size();
    if (slot.used && slot.replies != 1) {
      fail("a call got " + std::to_string(slot.replies) + " replies");
    }
    slot = {true, 0, steps_, &result_.repliesReceived};
    ++result_.statesSent;
    const int status = sdkui_send(ui_->handle(), channel, call.empty() ? nullptr : call.data(),
                                  call.size(), &Soak::replied, &slot);
    if (status != SDKUI_OK) fail("sdkui_send refused a call: " + std::to_string(status));
  }

  // Every call is answered at once; one that has waited a few steps has no reply, and a second
  // reply shows when its slot comes round again.
  void checkReplies(bool all) {
    for (ReplySlot& slot : slots_) {
      if (!slot.used) continue;
      if (slot.replies == 0 && (all || steps_ - slot.sentAtStep > 2)) {
        fail("a call got no reply");
        slot.used = false;
      } else if (slot.replies > 1) {
        fail("a call got " + std::to_string(slot.replies) + " replies");
        slot.used = false;
      }
    }
  }

  const ScreenContract& randomScreen() {
    // Mostly a type on the stack, so that the copy runs.
    if (chance(0.75)) {
      const Route& r = stack_[static_cast<size_t>(pick(static_cast<int>(stack_.size())))];
      if (const ScreenContract* onStack = contractOfType(r.type)) return *onStack;
    }
    return *kScreenContracts[static_cast<size_t>(pick(static_cast<int>(kScreenContracts.size())))];
  }

  void sendState(const ScreenContract& screen) {
    sendBytes(encodeMethodCall(std::string(screen.type) + ".setState", randomState(screen)));
  }

  void sendRandomState() { sendState(randomScreen()); }

  void sendStrayCall() {
    switch (pick(7)) {
      case 0:
        return sendBytes(encodeMethodCall(std::string(randomScreen().type) + ".setState",
                                          chance(0.5) ? wrongValue() : Value()));
      case 1:
        return sendBytes(encodeMethodCall("LoadingScreen", Value(ValueMap{})));
      case 2:
        return sendBytes(encodeMethodCall("LoadingScreen.setState.x", Value(ValueMap{})));
      case 3:
        return sendBytes(
            encodeMethodCall(std::string(randomScreen().type) + ".requestinitialstate", Value()));
      case 4: {
        Bytes garbage(static_cast<size_t>(pick(64)));
        for (uint8_t& b : garbage) b = static_cast<uint8_t>(pick(256));
        return sendBytes(garbage);
      }
      case 5:
        return sendBytes(encodeMethodCall("NoSuchScreen.setState", Value(ValueMap{})));
      default:
        return sendBytes(encodeMethodCall("LoadingScreen.setState", Value(ValueMap{})),
                         "another/channel");
    }
  }

  void changeDisplay() {
    if (chance(0.5)) {
      std::swap(display_.width, display_.height);  // a turn
    } else if (chance(0.5)) {
      display_.textScale = std::array{0.8, 1.0, 1.3, 2.0, 3.0}[static_cast<size_t>(pick(5))];
    } else {
      const auto sizes = std::array<std::pair<double, double>, 4>{
          {{390, 844}, {320, 568}, {1366, 1024}, {374, 800}}};
      const auto [w, h] = sizes[static_cast<size_t>(pick(4))];
      display_.width = w;
      display_.height = h;
      display_.insetTop = pick(2) * 47;
      display_.insetBottom = pick(2) * 34;
      display_.keyboardInset = chance(0.3) ? 300 : 0;
    }
    ui_->setDisplay(display_);
  }

  void tapSomewhere() {
    ++result_.taps;
    const double x = between(0, display_.width);
    const double y = between(0, display_.height);
    ui_->pointer(host::Pointer::kDown, x, y);
    if (chance(0.3)) {
      for (int i = 1; i <= 5; ++i) {
        ui_->pointer(host::Pointer::kMove, x + between(-60, 60) * i, y + between(-60, 60) * i);
        sdkui_wait_frame(ui_->handle(), 50);
      }
    }
    ui_->pointer(chance(0.1) ? host::Pointer::kCancel : host::Pointer::kUp, x, y);
  }

  void typeSomething() { ui_->textInput(chance(0.2) ? "\b\b" : randomText().substr(0, 40)); }

  // ---- Calls of the module --------------------------------------------------------------------

  void received(const host::Call& call, host::Reply reply) {
    ++result_.moduleCalls;
    if (call.method == "requestinitialstate") {
      reply.success();
      const std::string* type = call.argument.as<std::string>();
      const ScreenContract* screen = type != nullptr ? contractOfType(*type) : nullptr;
      if (screen == nullptr) {
        fail("requestinitialstate without a known screen type");
      } else if (chance(0.9)) {
        sendState(*screen);
      }
      return;
    }
    switch (pick(6)) {
      case 0:
        reply.notHandled();
        return;
      case 1:
        reply.error("busy", "the host is busy");
        return;
      case 2:
        if (held_.size() < kMaxHeld) {
          held_.push_back(std::move(reply));
          return;
        }
        [[fallthrough]];
      default:
        reply.success();
    }
  }

  void answerHeld() {
    for (host::Reply& reply : std::exchange(held_, {})) reply.success();
  }

  const SoakOptions options_;
  std::mt19937_64 random_;
  Watchdog watchdog_;
  SoakResult result_;
  std::unique_ptr<host::Module> ui_;
  host::Display display_;
  std::vector<Route> stack_;
  std::map<std::string, int64_t, std::less<>> newest_;
  int64_t serial_ = 0;
  int64_t steps_ = 0;
  int64_t logLines_ = 0;
  Clock::duration checkWaits_{};
  std::array<ReplySlot, 256> slots_{};
  size_t nextSlot_ = 0;
  std::vector<host::Reply> held_;
};

}  // namespace

SoakResult runSoak(const SoakOptions& options) { return Soak(options).run(); }

}  // namespace sdkui::testing
