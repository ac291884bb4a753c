// The finger's events of a session as the steps a scenario plays them with: a press that lifts
// where it went down is a tap, one that moved is a drag from where it went down to where it
// lifted, at its mean speed, and one still down when a picture is taken a drag held at its point
// so far, which a release ends. A drag whose finger stood still before it lifted keeps that
// pause, so that its content does not fly on in the replay where it stopped in the session.
#ifndef SDK_UI_RECORDING_POINTER_GESTURES_H
#define SDK_UI_RECORDING_POINTER_GESTURES_H

#include <cstdint>
#include <optional>

namespace sdkui {

struct Gesture {
  enum class Kind { kTap, kDrag, kRelease };
  Kind kind = Kind::kTap;
  double fromX = 0, fromY = 0;
  double toX = 0, toY = 0;
  int64_t startMs = 0;
  int64_t endMs = 0;
  bool hold = false;  // a drag whose finger stays down
  // A drag's time at the end, before the lift, with the finger still.
  int64_t stillMs = 0;
};

// A finger at rest this long before it lifts has stopped: the drag ends there, and the lift
// follows after the pause.
inline constexpr int64_t kStillBeforeLiftMs = 50;

class PointerGestures {
 public:
  // A press that moves less than `tapSlop` logical pixels from where it went down is a tap.
  explicit PointerGestures(double tapSlop) : tapSlop_(tapSlop) {}

  // One event (SDKUI_POINTER_*) of the finger the module follows; the gesture it ends, if any. A
  // cancelled press that did not move is no gesture: it tapped nothing. A press while a held one
  // is down releases that one first.
  std::optional<Gesture> event(int phase, double x, double y, int64_t ms);
  // While the finger is down and not yet held: the drag so far, held at its last point; the
  // gesture then ends in a release.
  std::optional<Gesture> holdNow(int64_t ms);
  bool down() const { return down_.has_value(); }
  bool held() const { return down_ && down_->held; }

 private:
  struct Down {
    double x = 0, y = 0;
    int64_t ms = 0;
    double lastX = 0, lastY = 0;
    int64_t lastMoveMs = 0;  // when the finger last changed its place
    bool moved = false;      // beyond the slop, once
    bool held = false;
  };

  double tapSlop_;
  std::optional<Down> down_;
};

}  // namespace sdkui

#endif  // SDK_UI_RECORDING_POINTER_GESTURES_H
