#include "screens/options/options_screen_state.h"

#include <string>

namespace sdkui {

namespace {

// "buttonN" followed by the group's suffix, for slot index `slot`.
std::string slotKey(size_t slot, std::string_view suffix) {
  return "button" + std::to_string(slot + 1) + std::string(suffix);
}

}  // namespace

OptionsSlot OptionsScreenState::Slots::operator[](size_t slot) const {
  const auto text = [&](std::string_view suffix) {
    return *state_.textField(slotKey(slot, suffix));
  };
  return {.label = text(""),
          .style = text("style"),
          .subtitle = text("subtitle"),
          .action = text("action"),
          .visible = *state_.flagField(slotKey(slot, "visible"))};
}

OptionsScreenState::OptionsScreenState(QObject* parent) : OptionsScreenFields(parent) {
  const auto drawSlots = [this] {
    OptionsSlotDraws drawn;
    for (size_t slot = 0; slot < kOptionsSlotCount; ++slot)
      drawn[slot] = slotDraw(buttonSlots()[slot]);
    buttons_.update(drawn);
  };
  drawSlots();
  // The rows follow every state map.
  connect(this, &HostState::stateChanged, this, drawSlots);
}

void OptionsScreenState::tapButton(int slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= kOptionsSlotCount) return;
  invoke(buttonSlots()[static_cast<size_t>(slot)].action.toStdString());
}

void OptionsScreenState::footerUrl(const QString& address) { sendFooterurl(address); }

}  // namespace sdkui
