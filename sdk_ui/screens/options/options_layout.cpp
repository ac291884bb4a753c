/*
 * Turns display measurements into box sizes and gaps, then places two measured blocks with them.
 * The choice between wide and narrow is made once, in optionsLayout, and recorded in the result;
 * the other two functions branch on that flag alone. Each mode leaves the gaps that only the other
 * one uses at zero.
 */
#include "screens/options/options_layout.h"

#include <algorithm>

namespace sdkui {

namespace {

constexpr double kWideOver = 550;
constexpr double kWidthClamp = 1000;

}  // namespace

OptionsLayout optionsLayout(double displayWidth, double availableWidth, bool tiny,
                            bool dismissable) {
  OptionsLayout layout;
  layout.wide = displayWidth > kWideOver;
  layout.logoHeight = tiny ? 50 : 85;
  layout.logoGap = tiny ? 10 : 20;
  layout.headingGap = tiny ? 5 : 10;
  if (!layout.wide) {
    layout.headerWidth = availableWidth;
    layout.buttonsWidth = availableWidth;
    layout.footerWidth = availableWidth;
    layout.headerBottomGap = tiny ? 10 : 20;
    layout.buttonsBottomGap = 20;
    return layout;
  }
  const double clamped = std::min(displayWidth, kWidthClamp);
  const double share = tiny ? 0.48 : 0.4;
  layout.headerWidth = share * clamped;
  layout.buttonsWidth = share * clamped;
  layout.blockGap = tiny ? 10 : 30;
  // Not tiny, this equals the row of both boxes and their gap: at 800, 30 + 640 = 320 + 30 + 320.
  // Tiny, it is 5 less than that row.
  layout.footerWidth = tiny ? 5 + 0.96 * clamped : 30 + 0.8 * clamped;
  layout.buttonsTopGap = dismissable ? 10 : 0;
  return layout;
}

double blocksHeight(const OptionsLayout& layout, double headerHeight, double buttonsHeight) {
  if (layout.wide) return std::max(headerHeight, buttonsHeight);
  return headerHeight + layout.headerBottomGap + buttonsHeight + layout.buttonsBottomGap;
}

BlockPlacement placeBlocks(const OptionsLayout& layout, double areaWidth, double areaHeight,
                           double headerHeight, double buttonsHeight) {
  if (layout.wide) {
    const double rowWidth = layout.headerWidth + layout.blockGap + layout.buttonsWidth;
    const double rowHeight = std::max(headerHeight, buttonsHeight);
    const double rowX = (areaWidth - rowWidth) / 2;
    const double rowY = (areaHeight - rowHeight) / 2;
    return {.headerX = rowX,
            .headerY = rowY + (rowHeight - headerHeight) / 2,
            .buttonsX = rowX + layout.headerWidth + layout.blockGap,
            .buttonsY = rowY + (rowHeight - buttonsHeight) / 2};
  }
  const double columnHeight = blocksHeight(layout, headerHeight, buttonsHeight);
  // The gap under the buttons counts in the column's height, so the visible blocks sit half of it,
  // 10, above the true centre.
  const double top = (areaHeight - columnHeight) / 2;
  return {.headerX = 0,
          .headerY = top,
          .buttonsX = 0,
          .buttonsY = top + headerHeight + layout.headerBottomGap};
}

}  // namespace sdkui
