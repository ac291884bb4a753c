// The numbers of the legal agreement's layout for a display: which of its two layouts it takes,
// the logo's height, and the widths of the wide layout's boxes.
#ifndef SDK_UI_SCREENS_LEGAL_LEGAL_LAYOUT_H
#define SDK_UI_SCREENS_LEGAL_LEGAL_LAYOUT_H

#include "widgets/button_colors.h"

namespace sdkui {

struct LegalLayout {
  // Wide: the logo box, a row of the heading block and the links block, and the agreement box,
  // centred both ways. Narrow: one left-aligned column.
  bool wide = false;
  double logoHeight = 0;
  double logoGap = 0;     // under the logo
  double headingGap = 0;  // between the heading and the subheading
  // The wide layout's boxes, scaled from the width held at most 800: the heading block and the
  // links block are blockWidth wide with the gutter between them, so the logo box and the
  // agreement box above and below them are rowWidth = 2 * blockWidth + gutter wide.
  double blockWidth = 0;
  double gutter = 0;
  double rowWidth = 0;
  double nextWidth = 0;  // the Next button's box, at the right end of the agreement box

  friend bool operator==(const LegalLayout&, const LegalLayout&) = default;
};

// The layout for a display of `width` by `height` logical pixels; `tiny` is C.tiny.
LegalLayout legalLayout(double width, double height, bool tiny);

// The fixed gaps of the screen.
inline constexpr double kLegalLinkGap = 10;           // under the link heading and each link
inline constexpr double kLegalTickTextGap = 10;       // between the tick box and the statement
inline constexpr double kLegalNarrowLinksGap = 30;    // narrow: above the links block
inline constexpr double kLegalNarrowTickGap = 20;     // narrow: above the agreement line
inline constexpr double kLegalNarrowNextGap = 40;     // narrow: above the Next button
inline constexpr double kLegalWideAgreementGap = 20;  // wide: above and below the agreement line

// The text styles of the links block: the heading (white, 16, bold) and the links (16, in the
// link colour, underlined).
inline constexpr double kLegalLinkTextSize = 16;
inline constexpr int kLegalLinkHeadingWeight = 700;
inline constexpr Argb kLegalLinkColor = 0xFFFCAF17;

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_LEGAL_LEGAL_LAYOUT_H
