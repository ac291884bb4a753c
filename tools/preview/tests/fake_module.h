// A module that keeps a log of what the host did to it and makes the calls a test sets up, so
// that the runner can be tested without the toolkit.
#ifndef PREVIEW_TESTS_FAKE_MODULE_H
#define PREVIEW_TESTS_FAKE_MODULE_H

#include <sdkui/method_codec.h>
#include <sdkui/sdkui.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "module.h"

namespace preview {

class FakeModule : public Module {
 public:
  explicit FakeModule(HostSide& host) : host_(host) {}

  // What the host did, one entry per call: "push /loading", "down 60 40", "send M ARGS-JSON".
  std::vector<std::string> actions;
  // The envelopes the host answered the module's calls with, in the order it answered them.
  std::vector<sdkui::Envelope> answers;
  // Visible controls by accessible name, and the times from which some show up or are gone.
  std::map<std::string, Bounds> controls;
  std::map<std::string, int64_t> shownFromMs;
  std::map<std::string, int64_t> goneFromMs;
  // Calls the module makes when a route is pushed, and when a pointer goes up on a control.
  std::map<std::string, std::vector<sdkui::MethodCall>> callsOnPush;
  std::map<std::string, std::vector<sdkui::MethodCall>> callsOnTap;
  // A fake clock that each processEvents moves on by its time, unless events take no time, as
  // on the scenario's own clock.
  int64_t nowMs = 0;
  bool eventsTakeTime = true;
  // Taps a user makes on the window once the module's loop runs.
  std::vector<Point> userTapsInLoop;
  // The time each pointer event carried, in the order they came.
  std::vector<int64_t> pointerTimes;
  // Controls that lie over others, by name: a press inside one reaches only it.
  std::vector<std::string> onTop;
  // The display the host set last.
  Display display;
  // What accessibilityTree gives (nullopt: the module cannot read it), and the calls a screen
  // reader's double tap on a control makes.
  std::optional<std::vector<std::string>> tree = std::vector<std::string>{};
  std::map<std::string, std::vector<sdkui::MethodCall>> callsOnActivate;
  // What cutTexts gives.
  std::vector<std::string> cut;

  // Makes `call` on the next processEvents.
  void queue(sdkui::MethodCall call) { pending_.push_back(std::move(call)); }

  void setDisplay(const Display& d) override;
  int setAssetFolder(const std::string& folder) override;
  int pushRoute(const std::string& name) override;
  int popRoute() override;
  int send(std::span<const uint8_t> call, ReplyHandler onReply) override;
  int setInputTime(int64_t ms) override {
    inputTime_ = ms;
    return SDKUI_OK;
  }
  int pointer(PointerPhase phase, double x, double y) override;
  int textInput(const std::string& text) override;
  void processEvents(int maxMs) override;
  int waitFrame(int maxMs) override;
  int grabPng(const std::string& path) override;
  std::optional<Bounds> find(const std::string& name) override;
  int pressReaches(const std::string& name, double x, double y, std::string& takenBy) override;
  int waitPictures(int) override {
    actions.push_back("pictures");
    return SDKUI_OK;
  }
  std::optional<std::vector<std::string>> accessibilityTree() override { return tree; }
  std::optional<std::vector<std::string>> cutTexts() override { return cut; }
  int activate(const std::string& name) override;
  int key(sdkui::host::Key key, bool shift) override;
  void run() override;
  void quit() override { running_ = false; }
  void post(std::function<void()> task) override { tasks_.push_back(std::move(task)); }

 private:
  void deliver();

  HostSide& host_;
  std::deque<sdkui::MethodCall> pending_;
  std::deque<std::function<void()>> tasks_;
  int routes_ = 1;
  int64_t inputTime_ = -1;
  bool running_ = false;
};

}  // namespace preview

#endif  // PREVIEW_TESTS_FAKE_MODULE_H
