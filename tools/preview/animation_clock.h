// The clock that the toolkit's animations follow in a headless run. Every animation of the module
// (the cross-fade of a pushed route, the slides' movement, the turning spinner) then stands where
// the scenario's own time says: a shot taken 150 ms after a tap shows the same frame in every run,
// however fast the machine draws, so that pictures of two runs can be compared pixel for pixel.
#ifndef PREVIEW_ANIMATION_CLOCK_H
#define PREVIEW_ANIMATION_CLOCK_H

#include <QAnimationDriver>
#include <cstdint>

namespace preview {

class AnimationClock : public QAnimationDriver {
 public:
  // Installs the clock as the driver of the current thread's animations, at time 0.
  AnimationClock();
  ~AnimationClock() override;

  AnimationClock(const AnimationClock&) = delete;
  AnimationClock& operator=(const AnimationClock&) = delete;

  int64_t nowMs() const { return now_; }
  // Moves the clock on by `ms` and lets every running animation take its step.
  void advanceBy(int64_t ms);

  qint64 elapsed() const override { return now_; }

 private:
  int64_t now_ = 0;
};

}  // namespace preview

#endif  // PREVIEW_ANIMATION_CLOCK_H
