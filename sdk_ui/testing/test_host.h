// A native host for tests: it drives the module through the C++ binding of its C interface only,
// as an app would.
// It records every call the module makes and answers it (success null unless told otherwise),
// keeps the module's log lines, and sends calls, routes, displays and pointer input.
//
//   TestHost host;                        // started headless on "debug", 390 x 844
//   host.push("/loading");
//   auto asked = host.waitForCall("requestinitialstate");
//   host.sendState("LoadingScreen", {{"status", "almost"}});
//   host.waitFrame();
//   EXPECT_TRUE(host.sees("almost"));
#ifndef SDK_UI_TESTING_TEST_HOST_H
#define SDK_UI_TESTING_TEST_HOST_H

#include <sdkui/sdkui.h>
#include <sdkui/sdkui_automation.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sdkui/sdkui.hpp>
#include <sdkui/sdkui_automation.hpp>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdkui::testing {

// A call that the module made to the host.
using RecordedCall = host::Call;
using Bounds = host::Bounds;
// A state map with text keys, written as {{"status", "ready"}, {"flag", true}}.
using State = host::State;

class TestHost {
 public:
  struct Options {
    const char* initialRoute = nullptr;  // null: the module's own "debug"
    sdkui_display display{sizeof(sdkui_display), 390, 844, 1, 0, 0, 0, 0, 0, 1};
    bool installLog = true;             // false: the module logs to standard error
    bool installMessageHandler = true;  // false: a host without on_message
  };

  TestHost();
  explicit TestHost(const Options& options);
  ~TestHost();
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  sdkui_module* module() const { return module_ ? module_->handle() : nullptr; }
  // The binding's module, for what the host sends through it directly.
  host::Module& ui() { return *module_; }
  int startStatus() const { return startStatus_; }

  // ---- The module's calls --------------------------------------------------------------------
  const std::vector<RecordedCall>& calls() const { return calls_; }
  std::vector<RecordedCall> takeCalls() { return std::exchange(calls_, {}); }
  // The methods of the calls so far, in order.
  std::vector<std::string> methods() const;
  // Handles events until a call of `method` has arrived since the last take, and returns the first
  // such call; nullopt after `maxMs`.
  std::optional<RecordedCall> waitForCall(std::string_view method, int maxMs = 3000);

  // Runs for every call of the module, after it is recorded and answered (or held): the place for
  // a host's reaction, such as pushing the next route when an action arrives.
  void onCall(std::function<void(const RecordedCall& call)> reaction) {
    reaction_ = std::move(reaction);
  }

  // How calls of a method are answered: by default success with null.
  void answer(std::string_view method, Envelope reply) { answers_[std::string(method)] = reply; }
  // Answered with no envelope, as by a host without a handler for it.
  void leaveUnhandled(std::string_view method) { answer(method, Envelope::notHandled()); }
  // Not answered at all until answerHeld; every call is held when `all` is set.
  void hold(std::string_view method) { held_.emplace(method); }
  void holdAll(bool all) { holdAll_ = all; }
  // Answers every held call with `reply`; returns how many there were.
  int answerHeld(const Envelope& reply = Envelope::success({}));
  size_t heldCount() const { return heldReplies_.size(); }
  // The held replies, for a test that answers them itself with sdkui_reply_send.
  std::vector<sdkui_reply*> takeHeldReplies();

  // ---- The module's log ----------------------------------------------------------------------
  const std::vector<std::string>& logLines() const { return log_; }
  // How many log lines contain `part`.
  int countLog(std::string_view part) const;
  // How many lines the module wrote itself (they start with "sdkui"), leaving out Qt's own.
  int moduleLogLines() const;
  void clearLog() { log_.clear(); }

  // ---- Calls to the module -------------------------------------------------------------------
  // Sends an encoded call and returns the decoded reply; a reply that cannot be read comes back as
  // an error envelope with code "undecodable". `status` (if given) gets sdkui_send's result.
  Envelope sendBytes(const Bytes& call, const char* channel = SDKUI_CHANNEL, int* status = nullptr);
  Envelope send(std::string_view method, const Value& argument = {});
  // "Type.setState" with a state map.
  Envelope sendState(std::string_view screenType, const State& state);

  // ---- Routes, display, input ----------------------------------------------------------------
  int push(const char* routeName);
  int pop();
  void setDisplay(double width, double height, double pixelRatio = 1);
  void setDisplay(const sdkui_display& display);
  int setAssetFolder(const char* folder);

  void processEvents(int maxMs = 0);
  // The next frame; false when none was drawn within `maxMs`.
  bool waitFrame(int maxMs = 3000);
  // Draws frames until `condition` holds; false if it still fails after `maxFrames` frames.
  bool waitUntil(const std::function<bool()>& condition, int maxFrames = 120);

  std::optional<Bounds> find(const char* accessibleName) const;
  bool sees(const char* accessibleName) const { return find(accessibleName).has_value(); }
  // Down and up at the centre of the named control; SDKUI_E_NOT_FOUND when it is not visible.
  int tap(const char* accessibleName);
  int tapAt(double x, double y);
  int pointer(int phase, double x, double y, int id = 0);
  int type(const char* text);
  // A key of a hardware keyboard (SDKUI_KEY_*), pressed and released.
  int key(int key, uint32_t modifiers = 0);

  // ---- What a screen reader finds --------------------------------------------------------------
  // The frame's accessibility tree, one `ROLE "NAME" [STATES]` per line in reading order.
  std::vector<std::string> accessibilityTree() const;
  // The double tap of a screen reader on the named node.
  int activate(const char* accessibleName);
  int grab(const char* pngPath);

 private:
  void received(const RecordedCall& call, host::Reply reply);

  std::unique_ptr<host::Module> module_;
  int startStatus_ = SDKUI_E_STATE;
  std::vector<RecordedCall> calls_;
  std::vector<std::string> log_;
  std::map<std::string, Envelope, std::less<>> answers_;
  std::set<std::string, std::less<>> held_;
  bool holdAll_ = false;
  std::vector<host::Reply> heldReplies_;
  std::function<void(const RecordedCall& call)> reaction_;
};

// The text of an envelope for test messages: "ok null", "error CODE: message", "no envelope".
std::string describe(const Envelope& reply);

}  // namespace sdkui::testing

#endif  // SDK_UI_TESTING_TEST_HOST_H
