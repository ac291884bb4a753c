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
    down_ = Down{x, y, ms, x, y, false, false};
    return released;
  }
  if (!down_) return std::nullopt;
  Down& down = *down_;
  if (std::hypot(x - down.x, y - down.y) >= tapSlop_) down.moved = true;
  if (phase == SDKUI_POINTER_MOVE) {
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
  const Gesture::Kind kind = ended.moved ? Gesture::Kind::kDrag : Gesture::Kind::kTap;
  return Gesture{kind, ended.x, ended.y, x, y, ended.ms, ms};
}

std::optional<Gesture> PointerGestures::holdNow(int64_t ms) {
  if (!down_ || down_->held) return std::nullopt;
  down_->held = true;
  return Gesture{Gesture::Kind::kDrag, down_->x,  down_->y, down_->lastX,
                 down_->lastY,         down_->ms, ms,       true};
}

}  // namespace sdkui
