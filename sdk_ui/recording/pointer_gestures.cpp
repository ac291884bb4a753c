/*
 * Turns down, move, lift and cancel events into gestures, with the press in progress kept in
 * down_. A down fills it, moves update it without giving a gesture, and a lift or cancel empties
 * it and reads the gesture from what it held. holdNow reports the drag early and marks the press
 * held, so that its end gives a release and not a second drag.
 */
#include "recording/pointer_gestures.h"

#include <sdkui/sdkui.h>

#include <cmath>
#include <utility>

namespace sdkui {

std::optional<Gesture> PointerGestures::event(int phase, double x, double y, int64_t ms) {
  if (phase == SDKUI_POINTER_DOWN) {
    std::optional<Gesture> released;
    if (held()) {
      released = Gesture{
          Gesture::Kind::kRelease, down_->lastX, down_->lastY, down_->lastX, down_->lastY, ms, ms};
    }
    // A press while one is down starts over, as the module's views do.
    down_ = Down{x, y, ms, x, y, ms, false, false};
    return released;
  }
  if (!down_) return std::nullopt;
  Down& down = *down_;
  // Measured for the lift too, so a swipe with no move event in between still counts as moved.
  // Coming back does not clear it.
  if (std::hypot(x - down.x, y - down.y) >= tapSlop_) down.moved = true;
  if (phase == SDKUI_POINTER_MOVE) {
    // A move event at the same place leaves the time alone, or it would shorten the pause measured
    // at the lift.
    if (x != down.lastX || y != down.lastY) down.lastMoveMs = ms;
    down.lastX = x;
    down.lastY = y;
    return std::nullopt;
  }
  const Down ended = *std::exchange(down_, std::nullopt);
  // A release lifts where the hold left the finger.
  if (ended.held) return Gesture{Gesture::Kind::kRelease, ended.lastX, ended.lastY, x, y, ms, ms};
  // A cancel happens where the finger last was.
  if (phase == SDKUI_POINTER_CANCEL) {
    if (!ended.moved) return std::nullopt;
    x = ended.lastX;
    y = ended.lastY;
  }
  if (!ended.moved) return Gesture{Gesture::Kind::kTap, ended.x, ended.y, x, y, ended.ms, ms};
  Gesture drag{Gesture::Kind::kDrag, ended.x, ended.y, x, y, ended.ms, ms};
  const bool liftedInPlace = x == ended.lastX && y == ended.lastY;
  if (liftedInPlace && ms - ended.lastMoveMs >= kStillBeforeLiftMs) {
    drag.stillMs = ms - ended.lastMoveMs;
  }
  return drag;
}

std::optional<Gesture> PointerGestures::holdNow(int64_t ms) {
  if (!down_ || down_->held) return std::nullopt;
  down_->held = true;
  return Gesture{Gesture::Kind::kDrag, down_->x,  down_->y, down_->lastX,
                 down_->lastY,         down_->ms, ms,       true};
}

}  // namespace sdkui
