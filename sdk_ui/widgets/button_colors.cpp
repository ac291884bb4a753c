/*
 * Holds no state: the look, the pressed fill, the box and the tap rules are each worked out from
 * the arguments alone.
 */
#include "widgets/button_colors.h"

#include <algorithm>

#include "widgets/look.h"

namespace sdkui {

namespace {

constexpr ButtonColors kPlain{0x66000000, 0xFFFFFFFF, 0xFFFFFFFF};
constexpr ButtonColors kPrimary{0xFFFCAF17, 0xFFFCAF17, 0xFF000000};
constexpr ButtonColors kError{0xFFCB2323, 0xFFE40E0E, 0xFFFFFFFF};
constexpr ButtonColors kIssue{0xDC494949, 0xFF616161, 0xFFE0D9D9};
constexpr ButtonColors kDisabled{0xFF171717, 0xFF171717, 0xFF7F7F7F};

constexpr Argb kPressedAlphaDrop = 30;

}  // namespace

ButtonColors buttonColors(const ButtonFlags& flags) {
  // The order of these checks is the precedence: with both error and primary set, the error line
  // returns first.
  if (flags.disabled) return kDisabled;
  if (flags.issue) return kIssue;
  if (flags.error) return kError;
  if (flags.primary) return kPrimary;
  return kPlain;
}

Argb pressedFill(Argb fill) {
  const Argb alpha = fill >> 24;
  // Argb is unsigned, so an unguarded subtraction would wrap: alpha 0x10 (16) has to become 0,
  // while 0x66 (102) becomes 72, or 0x48.
  const Argb lowered = alpha > kPressedAlphaDrop ? alpha - kPressedAlphaDrop : 0;
  return (lowered << 24) | (fill & 0x00FFFFFF);
}

ButtonMetrics buttonMetrics(bool tiny) {
  return tiny ? ButtonMetrics{50, 5} : ButtonMetrics{60, 10};
}

ButtonTaps buttonTaps(bool loading, bool disabled) {
  return {.detects = !loading, .acts = !loading && !disabled};
}

bool buttonLabelWraps(double textScale) { return fixedLineWraps(textScale); }

double buttonHeight(bool tiny, double textScale, double labelHeight) {
  const ButtonMetrics metrics = buttonMetrics(tiny);
  if (!buttonLabelWraps(textScale)) return metrics.height;
  // Both sizes leave 40 for the label (60 - 20 and 50 - 10), so only a wrapped label taller than
  // that grows the box.
  return std::max(metrics.height, labelHeight + 2 * metrics.padding);
}

}  // namespace sdkui
