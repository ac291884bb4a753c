// The computations behind a ScreenBackground: the corner shade that follows the scroll offset,
// the picture chosen by orientation, and the placement of the corner-to-centre gradient.
#ifndef SDK_UI_WIDGETS_SCREEN_BACKGROUND_RULES_H
#define SDK_UI_WIDGETS_SCREEN_BACKGROUND_RULES_H

#include <string>
#include <string_view>

namespace sdkui {

// The alpha (0 to 128) of the black at the top-right corner for a scroll offset in logical
// pixels: it grows linearly over the first 200 pixels and stays at 128 beyond; an overscroll
// (negative offset) or an offset that is not a number gives 0.
int shadeForOffset(double offset);

// `path` with every "[orientation]" replaced by "horizontal" when the display is wider than high,
// else (portrait, square, or a size that is not a number) by "vertical".
std::string orientImage(double width, double height, std::string_view path);

// A rectangle whose own top-to-bottom gradient, once rotated about its centre and centred on the
// screen, runs from the top-right corner (its top edge) through the screen's centre (its middle)
// to the farthest screen point (its bottom edge), and covers the whole screen.
struct CornerGradient {
  double width;
  double height;
  double rotationDegrees;  // clockwise, as the toolkit measures it
};

CornerGradient cornerGradient(double width, double height);

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_SCREEN_BACKGROUND_RULES_H
