// Plays a scenario against a module: the steps in order, the answers to the module's action
// names as they arrive, and the checks of what the module sent.
#ifndef PREVIEW_RUNNER_H
#define PREVIEW_RUNNER_H

#include <sdkui/method_codec.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "command_line.h"
#include "module.h"
#include "scenario.h"
#include "transcript.h"

namespace preview {

struct RunOptions {
  // Where shots go; without it shots are skipped.
  std::optional<std::filesystem::path> shots;
  std::optional<Size> size;
  std::optional<double> ratio;
  // After the last step, stay in the module's loop until "dismiss", a quit step or the window
  // closes.
  bool windowed = false;
  // How long an expect waits for its call, a see, notSee or tap for its control, and a frame
  // step for its frame.
  int expectTimeoutMs = 2000;
  int frameTimeoutMs = 2000;
  // How long the host lets pending events settle before it checks that nothing was sent.
  int settleMs = 50;
  // How long a tap holds the pointer down.
  int tapHoldMs = 50;
  // The scenario's own time: a headless run moves its clock on by the steps' times instead of
  // sleeping (nowMs and sleepMs), and holds it still while the module reads a picture, so that
  // every run shows the same frame at the same moment however fast the machine draws.
  bool scenarioTime = false;
  // Milliseconds of a steady clock, and a sleep on it; tests give a clock of their own. Input
  // events carry this clock's time.
  std::function<int64_t()> nowMs = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  };
  std::function<void(int64_t ms)> sleepMs = [](int64_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  };
  // Called once the steps have run (and not been interrupted), before the window's loop.
  std::function<void()> afterSteps;
};

// A reveal step gives up after this many drags.
inline constexpr int kMaxRevealDrags = 20;

// Answers to action names that keep starting one another stop here, so a scenario cannot loop.
inline constexpr int kMaxReactions = 1000;

class Runner : public HostSide {
 public:
  Runner(const Scenario& scenario, RunOptions options, Transcript& transcript);

  // Plays everything on `module`; returns 0 when every step ran and every expectation held,
  // 1 otherwise.
  int play(Module& module);

  // Ends the playing early: the steps not yet run are skipped and the window's loop ends, so that
  // play returns. It may be called from any of the module's events.
  void interrupt();
  bool interrupted() const { return interrupted_; }

  // The display the module is shown on now, with the command line's size and ratio applied.
  Display effectiveDisplay() const;

  void onCall(const sdkui::host::Call& call, Answer answer) override;
  void onLog(std::string_view line) override;

 private:
  bool stopped() const { return failed_ || quit_ || interrupted_; }
  void runSteps(const std::vector<Step>& steps);
  void runStep(const Step& step);
  // One overload per kind of step: a kind without one does not compile.
  void perform(const Step& step, const step::Push& push);
  void perform(const Step& step, const step::Pop& pop);
  void perform(const Step& step, const step::Send& send);
  void perform(const Step& step, const step::Frame& frame);
  void perform(const Step& step, const step::Wait& wait);
  void perform(const Step& step, const step::Shot& shot);
  void perform(const Step& step, const step::Tap& tap);
  void perform(const Step& step, const step::TapAt& tap);
  void perform(const Step& step, const step::Drag& drag);
  void perform(const Step& step, const step::Release& release);
  void perform(const Step& step, const step::Type& type);
  void perform(const Step& step, const step::Reveal& reveal);
  void perform(const Step& step, const step::SetDisplay& display);
  void perform(const Step& step, const step::Expect& expect);
  void perform(const Step& step, const step::ExpectNone& expectNone);
  void perform(const Step& step, const step::Answer& answer);
  void perform(const Step& step, const step::See& see);
  void perform(const Step& step, const step::NotSee& notSee);
  void perform(const Step& step, const step::Quit& quit);
  void perform(const Step& step, const step::ReadTree& readTree);
  void perform(const Step& step, const step::Activate& activate);
  void perform(const Step& step, const step::Key& key);
  void fail(const Step& step, const std::string& what);
  void failOnError(const Step& step, int code, const std::string& doing);

  // Handles the module's events for at most `maxMs`, then the answers that became due.
  void pump(int maxMs);
  // Handles events until `ms` have passed.
  void pumpFor(int ms);
  void idle(int64_t left);
  void runReactions();
  // Handles events until `condition` holds (true) or the expect timeout has passed (false).
  bool waitUntil(const std::function<bool()>& condition);

  // The input that follows carries the clock's time.
  void stampInput();
  int pointer(PointerPhase phase, Point at);
  void tapAt(const Step& step, Point at);
  // False (and the step failed) while a held drag keeps the pointer down.
  bool pointerFree(const Step& step);
  // Why a tap at the middle of `bounds` would not reach the control named `name`; empty when it
  // would.
  std::string whyNotReached(const std::string& name, const Bounds& bounds);
  // A finger's drag from `from` to `to` at about a logical pixel per millisecond, held still
  // before it lifts and then left to settle, as a reveal moves the content.
  void revealDrag(const Step& step, Point from, Point to);
  bool takeExpected(const step::Expect& expected);
  std::string sentSincePreviousExpect() const;

  // A call of a held method, waiting for its answer step.
  struct HeldCall {
    std::string method;
    int number = 0;  // among the calls of its method, from 1
    Answer answer;
  };

  const Scenario& scenario_;
  RunOptions options_;
  Transcript& transcript_;
  Module* module_ = nullptr;
  Display display_;  // as the scenario has it, before the command line's overrides
  std::vector<sdkui::MethodCall> calls_;
  size_t expectCursor_ = 0;  // the first call not yet passed by an expect
  std::map<std::string, int, std::less<>> callsOfMethod_;
  std::vector<HeldCall> held_;
  std::deque<std::string> reactions_;
  int reactionRuns_ = 0;
  bool reacting_ = false;
  bool inLoop_ = false;
  bool failed_ = false;
  bool quit_ = false;
  bool interrupted_ = false;
  // Where a held drag keeps the pointer down, in logical pixels.
  std::optional<Point> heldPointer_;
};

}  // namespace preview

#endif  // PREVIEW_RUNNER_H
