// The colours, sizes and tap rules of a Button, decided from its style flags.
#ifndef SDK_UI_WIDGETS_BUTTON_COLORS_H
#define SDK_UI_WIDGETS_BUTTON_COLORS_H

#include <cstdint>

namespace sdkui {

// 32-bit ARGB.
using Argb = std::uint32_t;

struct ButtonFlags {
  bool primary = false;
  bool error = false;
  bool issue = false;
  bool disabled = false;
};

struct ButtonColors {
  Argb fill;
  Argb border;
  Argb text;

  friend bool operator==(const ButtonColors&, const ButtonColors&) = default;
};

// Of the flags that are set, disabled wins over issue, issue over error and error over primary.
// No flag gives the plain look.
ButtonColors buttonColors(const ButtonFlags& flags);

// The fill while a finger is down: alpha lowered by 30, never below 0; red, green and blue kept.
Argb pressedFill(Argb fill);

struct ButtonMetrics {
  double height;
  double padding;  // inner spacing on all four sides
};

ButtonMetrics buttonMetrics(bool tiny);

// Above text scale 1 the label wraps, and the box grows when the label and the spacing around it
// need more than the fixed height; up to 1 the box keeps its height and the label one line each.
bool buttonLabelWraps(double textScale);
double buttonHeight(bool tiny, double textScale, double labelHeight);

// The box's fixed parts: its corners, its border and the spinner that replaces the label.
inline constexpr double kButtonCornerRadius = 5;
inline constexpr double kButtonBorderWidth = 1;
inline constexpr double kButtonSpinnerRadius = 10;

// What a press does. A loading button has no tap detector: no press feedback and no tap. A
// disabled one shows the press, but its tap has no effect.
struct ButtonTaps {
  bool detects;  // a press is followed, and dims the fill
  bool acts;     // a completed tap runs the button's action

  friend bool operator==(const ButtonTaps&, const ButtonTaps&) = default;
};

ButtonTaps buttonTaps(bool loading, bool disabled);

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_BUTTON_COLORS_H
