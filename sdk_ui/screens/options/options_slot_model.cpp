/*
 * Turns a slot's host fields into what is drawn and serves the drawn rows to the view by role.
 * slotDraw settles the style once, so data only reads stored values, and roleNames gives the names
 * the view binds them by.
 */
#include "screens/options/options_slot_model.h"

namespace sdkui {

OptionsSlotDraw slotDraw(const OptionsSlot& slot) {
  const SlotLook look = slotLook(slot.style);
  return {.shown = slotShown(slot),
          .title = slot.label,
          .subtitle = look.showsSubtitle ? slot.subtitle : QString(),
          .look = look};
}

QVariant OptionsSlotModel::data(const QModelIndex& index, int role) const {
  const OptionsSlotDraw* slot = rowAt(index);
  // An index without a row, such as row 4 of the four slots, gives an invalid QVariant.
  if (slot == nullptr) return {};
  switch (role) {
    case kShown:
      return slot->shown;
    case kTitle:
      return slot->title;
    case kSubtitle:
      return slot->subtitle;
    case kRestoreLink:
      return slot->look.kind == SlotKind::kRestoreLink;
    case kPrimary:
      return slot->look.flags.primary;
    case kError:
      return slot->look.flags.error;
    case kIssue:
      return slot->look.flags.issue;
    case kGapAbove:
      return slot->look.gapAbove;
    default:
      return {};
  }
}

QHash<int, QByteArray> OptionsSlotModel::roleNames() const {
  return {{kShown, "shown"},       {kTitle, "title"},
          {kSubtitle, "subtitle"}, {kRestoreLink, "restoreLink"},
          {kPrimary, "primary"},   {kError, "error"},
          {kIssue, "issue"},       {kGapAbove, "gapAbove"}};
}

}  // namespace sdkui
