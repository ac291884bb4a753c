#include "screens/options/options_slot_model.h"

namespace sdkui {

OptionsSlotDraw slotDraw(const OptionsSlot& slot) {
  const SlotLook look = slotLook(slot.style);
  return {.shown = slotShown(slot),
          .title = slot.label,
          .subtitle = look.showsSubtitle ? slot.subtitle : QString(),
          .look = look};
}

int OptionsSlotModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(kOptionsSlotCount);
}

QVariant OptionsSlotModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
  const OptionsSlotDraw& slot = slots_[static_cast<size_t>(index.row())];
  switch (role) {
    case kShown:
      return slot.shown;
    case kTitle:
      return slot.title;
    case kSubtitle:
      return slot.subtitle;
    case kRestoreLink:
      return slot.look.kind == SlotKind::kRestoreLink;
    case kPrimary:
      return slot.look.flags.primary;
    case kError:
      return slot.look.flags.error;
    case kIssue:
      return slot.look.flags.issue;
    case kGapAbove:
      return slot.look.gapAbove;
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

void OptionsSlotModel::update(const std::array<OptionsSlotDraw, kOptionsSlotCount>& drawn) {
  for (size_t row = 0; row < kOptionsSlotCount; ++row) {
    if (drawn[row] == slots_[row]) continue;
    slots_[row] = drawn[row];
    const QModelIndex changed = index(static_cast<int>(row));
    emit dataChanged(changed, changed);
  }
}

}  // namespace sdkui
