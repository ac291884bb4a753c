// The options menu's state: the header texts and pictures, the close cross, the footer, the four
// button slots, and the two spinners the host can put up while it works (its fields come from
// options_contract.h).
#ifndef SDK_UI_SCREENS_OPTIONS_OPTIONS_SCREEN_STATE_H
#define SDK_UI_SCREENS_OPTIONS_OPTIONS_SCREEN_STATE_H

#include <cstddef>

#include "options_screen_fields.h"
#include "screens/options/options_slot.h"
#include "screens/options/options_slot_model.h"

namespace sdkui {

class OptionsScreenState : public sdkui::OptionsScreenFields {
  Q_OBJECT
  QML_ELEMENT
  // What each slot draws, one row per slot in slot order; it follows every state map.
  Q_PROPERTY(sdkui::OptionsSlotModel* buttons READ buttons CONSTANT FINAL)
  // A non-empty "loading" replaces the whole menu, close cross included, by a spinner and its text.
  Q_PROPERTY(bool menuShown READ menuShown NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool closeShown READ closeShown NOTIFY stateChanged FINAL)

 public:
  // The slots' fields, read by slot index: `buttonSlots()[slot]` is slot `slot`'s (0 to 3).
  class Slots {
   public:
    explicit Slots(const OptionsScreenState& state) : state_(state) {}
    OptionsSlot operator[](size_t slot) const;

   private:
    const OptionsScreenState& state_;
  };

  explicit OptionsScreenState(QObject* parent = nullptr);

  Slots buttonSlots() const { return Slots(*this); }
  OptionsSlotModel* buttons() { return &buttons_; }
  bool menuShown() const { return loading_.isEmpty(); }
  bool closeShown() const { return dismissable_ && menuShown(); }

  // A tap on slot `slot` (0 to 3): invokes the action the slot holds now.
  Q_INVOKABLE void tapButton(int slot);
  // A tap on a web address of the footer: "footerurl" with the address as shown.
  Q_INVOKABLE void footerUrl(const QString& address);

 private:
  OptionsSlotModel buttons_;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_OPTIONS_OPTIONS_SCREEN_STATE_H
