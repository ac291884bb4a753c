// How much of each slide shows while the pages move: the texts of a slide and its page dot, for
// the view's position p in pages (fractional during a swipe).
#ifndef SDK_UI_SCREENS_VEXAMO_INTRO_SLIDE_FADES_H
#define SDK_UI_SCREENS_VEXAMO_INTRO_SLIDE_FADES_H

namespace sdkui {

// The slide's own page shows its texts fully; they fade out over one page of distance and are
// gone beyond it. A position that is not a number counts as page 0.
double textOpacity(double position, int slide);

// The current page's dot is white; the others fade over one page of distance, never below the
// floor of 0.15 before easing.
double dotOpacity(double position, int slide);

inline constexpr double kDotFloor = 0.15;

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_VEXAMO_INTRO_SLIDE_FADES_H
