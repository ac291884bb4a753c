/*
 * Raises each side of the safe area to a minimum on its own, the minimums being picked once from
 * the display's kind.
 */
#include "widgets/safe_margins.h"

#include <cmath>

namespace sdkui {

namespace {

double atLeast(double inset, double minimum) {
  // A NaN compares false with the minimum, so without the finite test it would be returned as it
  // came.
  return !std::isfinite(inset) || inset < minimum ? minimum : inset;
}

}  // namespace

Edges safeMargins(const Edges& safeArea, bool tiny) {
  const Edges minimum = tiny ? Edges{5, 5, 5, 5} : Edges{24, 15, 24, 15};
  return {atLeast(safeArea.left, minimum.left), atLeast(safeArea.top, minimum.top),
          atLeast(safeArea.right, minimum.right), atLeast(safeArea.bottom, minimum.bottom)};
}

}  // namespace sdkui
