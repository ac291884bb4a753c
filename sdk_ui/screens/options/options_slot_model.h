// What the options menu's four slots draw, as a list model the buttons block repeats over: one row
// per slot for the screen's whole life (so that a press survives a new state map), each with typed
// roles. A state map changes the rows it changes and no others.
#ifndef SDK_UI_SCREENS_OPTIONS_OPTIONS_SLOT_MODEL_H
#define SDK_UI_SCREENS_OPTIONS_OPTIONS_SLOT_MODEL_H

#include <QtQml/qqmlregistration.h>

#include <QString>
#include <array>
#include <cstddef>

#include "screens/options/options_slot.h"
#include "widgets/row_list_model.h"

namespace sdkui {

inline constexpr size_t kOptionsSlotCount = 4;

// One slot as drawn: shown or not, its button's or link line's texts and flags, the gap above it.
// The subtitle is empty where the style leaves it out.
struct OptionsSlotDraw {
  bool shown = false;
  QString title;
  QString subtitle;
  SlotLook look;

  friend bool operator==(const OptionsSlotDraw&, const OptionsSlotDraw&) = default;
};

OptionsSlotDraw slotDraw(const OptionsSlot& slot);

using OptionsSlotDraws = std::array<OptionsSlotDraw, kOptionsSlotCount>;

class OptionsSlotModel : public RowListModel<OptionsSlotDraw, OptionsSlotDraws> {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  enum Role {
    kShown = Qt::UserRole + 1,
    kTitle,
    kSubtitle,
    kRestoreLink,
    kPrimary,
    kError,
    kIssue,
    kGapAbove,
  };

  using RowListModel::RowListModel;

  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_OPTIONS_OPTIONS_SLOT_MODEL_H
