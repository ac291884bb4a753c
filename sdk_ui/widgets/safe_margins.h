// The margins that keep content clear of the display's system areas.
#ifndef SDK_UI_WIDGETS_SAFE_MARGINS_H
#define SDK_UI_WIDGETS_SAFE_MARGINS_H

namespace sdkui {

struct Edges {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  friend bool operator==(const Edges&, const Edges&) = default;
};

// Per side, the larger of the safe-area inset and the minimum margin: 5 all round on a tiny
// display, else 24 left and right and 15 top and bottom. An inset that is not a finite number
// counts as none.
Edges safeMargins(const Edges& safeArea, bool tiny);

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_SAFE_MARGINS_H
