#include "screens/options/options_screen_state.h"

#include <QVariantMap>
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

QVariantList OptionsScreenState::buttons() const {
  QVariantList list;
  for (size_t slot = 0; slot < kSlotCount; ++slot) {
    const OptionsSlot fields = buttonSlots()[slot];
    const SlotLook look = slotLook(fields.style);
    list.append(QVariantMap{
        {QStringLiteral("slot"), static_cast<int>(slot)},
        {QStringLiteral("shown"), slotShown(fields)},
        {QStringLiteral("title"), fields.label},
        {QStringLiteral("subtitle"), look.showsSubtitle ? fields.subtitle : QString()},
        {QStringLiteral("restoreLink"), look.kind == SlotKind::kRestoreLink},
        {QStringLiteral("primary"), look.flags.primary},
        {QStringLiteral("error"), look.flags.error},
        {QStringLiteral("issue"), look.flags.issue},
        {QStringLiteral("gapAbove"), look.gapAbove},
    });
  }
  return list;
}

void OptionsScreenState::tapButton(int slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= kSlotCount) return;
  invoke(buttonSlots()[static_cast<size_t>(slot)].action.toStdString());
}

void OptionsScreenState::footerUrl(const QString& address) { sendFooterurl(address); }

}  // namespace sdkui
