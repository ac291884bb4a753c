#include "screens/legal/legal_layout.h"

namespace sdkui {

namespace {

// The layout turns wide beyond this width, and stops growing beyond the widest width.
constexpr double kWideBeyond = 550;
constexpr double kWidestWidth = 800;
// The big logo needs a display taller than this.
constexpr double kTallBeyond = 500;

}  // namespace

LegalLayout legalLayout(double width, double height, bool tiny) {
  const double scaled = width > kWidestWidth ? kWidestWidth : width;
  const double share = tiny ? 0.48 : 0.4;
  const double gutter = tiny ? 10 : 30;
  const bool tall = height > kTallBeyond;
  LegalLayout layout;
  layout.wide = width > kWideBeyond;
  layout.logoHeight = tall ? 100 : 40;
  layout.logoGap = tall ? 30 : 20;
  layout.headingGap = tiny ? 5 : 10;
  layout.blockWidth = share * scaled;
  layout.gutter = gutter;
  layout.rowWidth = 2 * share * scaled + gutter;
  layout.nextWidth = (tiny ? 0.38 : 0.3) * scaled;
  return layout;
}

}  // namespace sdkui
