/*
 * Keeps a hand-moved animation time; advanceBy adds to it before advance() makes animations read
 * it.
 */
#include "animation_clock.h"

namespace preview {

AnimationClock::AnimationClock() { install(); }

AnimationClock::~AnimationClock() { uninstall(); }

void AnimationClock::advanceBy(int64_t ms) {
  if (ms <= 0) return;
  now_ += ms;
  advance();
}

}  // namespace preview
