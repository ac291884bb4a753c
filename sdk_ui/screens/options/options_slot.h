// One of the options menu's four button slots: what the host set for it, and what it shows. The
// host picks a slot's look with a style text: "awesome" and "primary" make a primary button,
// "error" and "issue" a button of that style, all four with their second line; "restorelink" a
// grey link line with a small arrow; every other text ("" and "loading" among them) a plain
// button without its second line. Texts are compared exactly, case included.
#ifndef SDK_UI_SCREENS_OPTIONS_OPTIONS_SLOT_H
#define SDK_UI_SCREENS_OPTIONS_OPTIONS_SLOT_H

#include <QString>

#include "widgets/button_colors.h"

namespace sdkui {

// The fields of slot N, named after its keys: "buttonN", "buttonNstyle", "buttonNsubtitle",
// "buttonNaction", "buttonNvisible".
struct OptionsSlot {
  QString label;
  QString style{};
  QString subtitle{};
  QString action{};
  bool visible = true;

  friend bool operator==(const OptionsSlot&, const OptionsSlot&) = default;
};

// A slot is drawn when it has a label and its visible flag is set.
bool slotShown(const OptionsSlot& slot);

enum class SlotKind { kButton, kRestoreLink };

struct SlotLook {
  SlotKind kind = SlotKind::kButton;
  ButtonFlags flags{};  // of the button; none for the link line
  bool showsSubtitle = false;
  double gapAbove = 0;  // the empty space above the slot's control

  friend bool operator==(const SlotLook& a, const SlotLook& b) {
    return a.kind == b.kind && a.flags.primary == b.flags.primary &&
           a.flags.error == b.flags.error && a.flags.issue == b.flags.issue &&
           a.flags.disabled == b.flags.disabled && a.showsSubtitle == b.showsSubtitle &&
           a.gapAbove == b.gapAbove;
  }
};

SlotLook slotLook(const QString& style);

// The gaps above a button and above the link line.
inline constexpr double kSlotButtonGap = 10;
inline constexpr double kSlotRestoreLinkGap = 20;

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_OPTIONS_OPTIONS_SLOT_H
