#include "screens/options/options_screen_state.h"

#include <string_view>

#include "screens/numbered_key.h"
#include "screens/options/options_contract.h"

namespace sdkui {

namespace {

constexpr std::string_view kSlotGroup = "button";

// A slot's field as its keys name it after "buttonN" ("style" of "button1style" to
// "button4style"), checked while compiling: the contract declares the field for every slot, a key
// of type `kType`.
template <KeyType kType>
struct SlotField {
  consteval SlotField(const char* field) : name(field) {
    if (!declaresNumberedKeys(kOptionsContract, kSlotGroup, kOptionsSlotCount, name, kType)) {
      throw "the contract declares no such key for every slot";
    }
  }
  std::string_view name;
};

}  // namespace

OptionsSlot OptionsScreenState::Slots::operator[](size_t slot) const {
  const auto text = [&](SlotField<KeyType::kText> field) {
    return *state_.textField(NumberedKey(kSlotGroup, slot + 1, field.name).name());
  };
  const auto flag = [&](SlotField<KeyType::kFlag> field) {
    return *state_.flagField(NumberedKey(kSlotGroup, slot + 1, field.name).name());
  };
  return {.label = text(""),
          .style = text("style"),
          .subtitle = text("subtitle"),
          .action = text("action"),
          .visible = flag("visible")};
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
