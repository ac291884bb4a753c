/*
 * Decides whether a slot is drawn and turns its style text into a look, trying the two special
 * texts before the shared button styles.
 */
#include "screens/options/options_slot.h"

#include "widgets/button_style.h"

namespace sdkui {

bool slotShown(const OptionsSlot& slot) { return slot.visible && !slot.label.isEmpty(); }

SlotLook slotLook(const QString& style) {
  if (style == u"restorelink") {
    return {.kind = SlotKind::kRestoreLink, .gapAbove = kSlotRestoreLinkGap};
  }
  if (style == u"awesome") {
    return {.flags = {.primary = true}, .showsSubtitle = true, .gapAbove = kSlotButtonGap};
  }
  // A text that flagsForStyle does not know falls through to the plain button.
  if (const auto flags = flagsForStyle(style)) {
    return {.flags = *flags, .showsSubtitle = true, .gapAbove = kSlotButtonGap};
  }
  return {.gapAbove = kSlotButtonGap};
}

}  // namespace sdkui
