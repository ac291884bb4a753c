// Timing curves as cubic Bézier functions from (0, 0) to (1, 1) through two control points: the
// curve is solved for the parameter at which it reaches x, and its y there is the eased value.
#ifndef SDK_UI_SCREENS_VEXAMO_INTRO_TIMING_CURVE_H
#define SDK_UI_SCREENS_VEXAMO_INTRO_TIMING_CURVE_H

namespace sdkui {

struct TimingCurve {
  double x1, y1, x2, y2;

  // The eased value at `x`; x is clamped to [0, 1], and a value that is not a number counts as 0.
  double at(double x) const;
};

// Slow at both ends: the fading of the slides' texts.
inline constexpr TimingCurve kEaseInOut{0.42, 0, 0.58, 1};
// Fast start, slow end: the brightness of the page dots.
inline constexpr TimingCurve kEaseOut{0, 0, 0.58, 1};
// The general-purpose curve of an animated move: the pages' move to a tapped dot.
inline constexpr TimingCurve kEase{0.25, 0.1, 0.25, 1};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_VEXAMO_INTRO_TIMING_CURVE_H
