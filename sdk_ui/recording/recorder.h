// A session written down as a preview scenario (sdkui_record_start): the display and its changes,
// the routes pushed and popped, the calls the host sent with the replies they got, the calls the
// module made with the host's answers, the user's taps, drags, keys, typing and screen-reader
// actions, and the time between them. The steps stay in memory within the recording's bound; past
// it the oldest go, and the routes that were up when the first step kept came are written first,
// each pushed with its state, and a finger held down then is held there again, so that the file
// still replays. The file is written whole when the recording stops.
#ifndef SDK_UI_RECORDING_RECORDER_H
#define SDK_UI_RECORDING_RECORDER_H

#include <sdkui/method_codec.h>

#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "recording/pointer_gestures.h"
#include "recording/recording_privacy.h"
#include "recording/route_states.h"
#include "recording/scenario_writer.h"
#include "widgets/display_metrics.h"

namespace sdkui {

// Idle time longer than this is written as this much.
inline constexpr int64_t kMaxRecordedWaitMs = 2000;
// After the routes that were up are pushed again, the time they take to show.
inline constexpr int64_t kRoutesShowMs = 500;

class Recorder {
 public:
  struct Settings {
    QString path;
    size_t maxBytes = 0;
    // A press that moves less than this is a tap.
    double tapSlop = 10;
  };
  // What the recorder asks of the module's window.
  struct Window {
    // The accessible name by which a tap at (x, y) can be played again; nullopt for none.
    std::function<std::optional<std::string>(double x, double y)> tapName;
    // What the text fields hold: what the user typed into them.
    std::function<std::vector<QString>()> fieldTexts;
  };
  // Milliseconds of a steady clock.
  using Clock = std::function<int64_t()>;

  // Starts on the display and the routes as they are now; `assets` when the host has set its
  // picture folder.
  Recorder(Settings settings, const DisplayMetrics& display, const RouteStates& routes, bool assets,
           Window window, Clock clock = {});

  void displayChanged(const DisplayMetrics& display);
  void assetFolderSet() { assets_ = true; }
  void pushed(std::string_view route);
  void popped();
  // A call of the host the module took, and its reply.
  void hostSent(MethodCall call, std::span<const uint8_t> reply);
  // A call of the module as it reaches the host, and the host's answer to it; `handle` tells the
  // calls apart while they are pending.
  void moduleCalled(const void* handle, std::span<const uint8_t> call);
  void hostAnswered(const void* handle, std::span<const uint8_t> envelope, bool atOnce);
  // The input, before the module takes it.
  void pointer(int phase, double x, double y);
  void typed(const QString& text);
  void key(int key, uint32_t modifiers);
  void activated(const QString& name);
  // A picture the host took of the frame: a shot named after its file.
  void grabbed(const QString& path);
  // The module's loop ran (the host handed it the thread, or it delivered a call). Steps with no
  // turn of the loop between them came in one turn of the host: they are written without a wait,
  // so that the replay, too, handles nothing between them.
  void loopTurned() { turned_ = true; }

  // Writes the file whole: a temporary file beside it, renamed over it. False, with the reason,
  // when it cannot be written.
  bool write(QString& why);

  // The file as it would be written now (its steps within the bound).
  std::string text();
  const QString& path() const { return settings_.path; }

 private:
  enum class Kind { kPush, kPop, kSend, kDisplay, kCall, kAnswer, kInput, kShot };
  struct Step {
    uint64_t seq = 0;
    Kind kind = Kind::kInput;
    int64_t startMs = 0;
    int64_t endMs = 0;
    int64_t waitMs = 0;        // before it, from the end of the step before
    std::string text;          // answers are written at the end, when their call's number is known
    size_t reservedBytes = 0;  // an answer's text at its widest
    size_t bytes = 0;          // what the step and its wait take in the file
    // What the routes kept when the step goes: a push's route, a send's call, a display.
    std::string route;
    std::shared_ptr<const MethodCall> call;
    DisplayMetrics display;
    // A call: its method and the step that made it; an answer: its method and its call's step.
    std::string method;
    uint64_t link = 0;
    Envelope envelope;
    bool atOnce = false;
    // A drag that keeps the finger down: where it leaves it; a release: that it lifts it.
    std::optional<DisplayPoint> holds;
    bool releases = false;
  };
  // How the host answered the calls of one method: all at once with success and null, all at once
  // without an envelope, or otherwise (an error, a value, later, never): held.
  enum class Answering { kPlain, kNone, kHeld };

  int64_t now() const { return clock_(); }
  Step make(Kind kind, std::string text, int64_t startMs, int64_t endMs);
  void commit(Step step);
  void add(Step step);
  // A step's text and what joins it to the one before, without its wait.
  static size_t textBytes(const Step& step);
  void flushDuring();
  // A finger that is down and not held: held where it is, at `at`, with the steps that came while
  // it was down after its drag.
  void holdPress(int64_t at);
  void addGesture(const Gesture& gesture);
  size_t estimate() const;
  void trim();
  size_t dropOldest();
  // `wanted` made a plain file name (plainShotName), or with "-2", "-3"... when a shot of that
  // name was taken already.
  std::string freeShotName(std::string_view wanted) const;
  std::string compose();

  Settings settings_;
  Window window_;
  Clock clock_;
  DisplayMetrics display_;
  // The display, the routes and the finger held down (the step that holds it, or empty) where
  // the first step kept begins.
  DisplayMetrics firstDisplay_;
  RouteStates firstRoutes_;
  std::string firstHold_;
  bool assets_;
  DevicePictures pictures_;
  PointerGestures gestures_;
  std::deque<Step> steps_;
  // Steps that came while a finger was down, written after its gesture, and what their texts take.
  std::vector<Step> during_;
  size_t duringBytes_ = 0;
  size_t stepBytes_ = 0;
  uint64_t nextSeq_ = 1;
  int64_t lastEndMs_ = 0;
  bool turned_ = false;
  bool turnedBeforeDown_ = false;
  uint64_t lastInput_ = 0;
  std::unordered_map<std::string, uint64_t> lastPushOfType_;
  uint64_t gestureSeq_ = 0;
  struct PendingCall {
    uint64_t seq = 0;
    std::string method;
  };
  std::unordered_map<const void*, PendingCall> pendingCalls_;
  std::set<std::string, std::less<>> shotNames_;
};

}  // namespace sdkui

#endif  // SDK_UI_RECORDING_RECORDER_H
