// The options menu's layout rules. On a display over 550 wide the header block and the buttons
// block stand side by side in boxes sized from the width clamped to 1000, with the footer in a box
// of its own below; otherwise they stand one under the other, as wide as the safe area allows.
#ifndef SDK_UI_SCREENS_OPTIONS_OPTIONS_LAYOUT_H
#define SDK_UI_SCREENS_OPTIONS_OPTIONS_LAYOUT_H

namespace sdkui {

struct OptionsLayout {
  bool wide = false;
  double headerWidth = 0;   // the header block's box
  double blockGap = 0;      // wide: between the two boxes
  double buttonsWidth = 0;  // the buttons block's box
  double footerWidth = 0;   // the footer's box, centred under the rest
  // The header block: the logo's height and the gaps under the logo and under the heading.
  double logoHeight = 0;
  double logoGap = 0;
  double headingGap = 0;
  // Above the first slot: a gap when the close cross shows on a wide display.
  double buttonsTopGap = 0;
  // Narrow: the gaps under the header block and under the buttons block.
  double headerBottomGap = 0;
  double buttonsBottomGap = 0;

  friend bool operator==(const OptionsLayout&, const OptionsLayout&) = default;
};

// `displayWidth` is the display's logical width W, which alone decides wide or narrow (before the
// clamp); `availableWidth` is the width inside the safe area, which the narrow blocks fill.
OptionsLayout optionsLayout(double displayWidth, double availableWidth, bool tiny,
                            bool dismissable);

// Where the two blocks stand in the area above the footer, of `areaWidth` by `areaHeight`, given
// their heights. Wide: a row of the two boxes, centred both ways, each block centred vertically on
// the other. Narrow: a column at the left, centred vertically, with the gaps under each block.
struct BlockPlacement {
  double headerX = 0;
  double headerY = 0;
  double buttonsX = 0;
  double buttonsY = 0;

  friend bool operator==(const BlockPlacement&, const BlockPlacement&) = default;
};

// The height the two blocks need above the footer: wide, the taller block; narrow, both blocks
// with their gaps. With large text it can be more than the screen has, and the menu scrolls.
double blocksHeight(const OptionsLayout& layout, double headerHeight, double buttonsHeight);

BlockPlacement placeBlocks(const OptionsLayout& layout, double areaWidth, double areaHeight,
                           double headerHeight, double buttonsHeight);

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_OPTIONS_OPTIONS_LAYOUT_H
