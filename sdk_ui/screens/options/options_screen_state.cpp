/*
 * Holds the menu's texts, flags and button slots, filled from a state map, and turns them into the
 * list the view draws. Slots count from 0 here and in that list, but from 1 in the map's keys and
 * the default action names. A tap goes out through invoke as the slot's action name, and a footer
 * address goes the same way as the value of a fixed action.
 */
#include "screens/options/options_screen_state.h"

#include <QVariantMap>
#include <string>

namespace sdkui {

namespace {

// "buttonN" followed by the group's suffix, for slot index `slot`.
std::string slotKey(size_t slot, std::string_view suffix) {
  // Slot 0 with the suffix "style" gives "button1style".
  return "button" + std::to_string(slot + 1) + std::string(suffix);
}

}  // namespace

OptionsScreenState::OptionsScreenState(QObject* parent) : HostState("OptionsScreen", parent) {
  for (size_t slot = 0; slot < kSlotCount; ++slot) {
    // Gives each slot an action name before any state arrives: slot 0 starts with "button1".
    slots_[slot].action = QString::fromStdString(slotKey(slot, ""));
  }
}

void OptionsScreenState::hostStateChange(const StateMap& map) {
  map.copyText("background", background_);
  map.copyText("logo", logo_);
  map.copyText("heading", heading_);
  map.copyText("subheading", subheading_);
  map.copyFlag("dismissable", dismissable_);
  map.copyText("footer", footer_);
  // Group by group, each in slot order.
  for (size_t slot = 0; slot < kSlotCount; ++slot)
    map.copyText(slotKey(slot, ""), slots_[slot].label);
  for (size_t slot = 0; slot < kSlotCount; ++slot) {
    map.copyText(slotKey(slot, "style"), slots_[slot].style);
  }
  for (size_t slot = 0; slot < kSlotCount; ++slot) {
    map.copyText(slotKey(slot, "subtitle"), slots_[slot].subtitle);
  }
  for (size_t slot = 0; slot < kSlotCount; ++slot) {
    map.copyText(slotKey(slot, "action"), slots_[slot].action);
  }
  for (size_t slot = 0; slot < kSlotCount; ++slot) {
    map.copyFlag(slotKey(slot, "visible"), slots_[slot].visible);
  }
  map.copyFlag("buttonsloading", buttonsloading_);
  map.copyText("loading", loading_);
}

QVariantList OptionsScreenState::buttons() const {
  QVariantList list;
  for (size_t slot = 0; slot < kSlotCount; ++slot) {
    const OptionsSlot& fields = slots_[slot];
    const SlotLook look = slotLook(fields.style);
    // A slot that is not shown keeps its entry, with "shown" false, so the list's length is
    // constant and an entry's position equals its slot index.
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
  // An index outside the slots is ignored and invokes nothing.
  if (slot < 0 || static_cast<size_t>(slot) >= kSlotCount) return;
  invoke(slots_[static_cast<size_t>(slot)].action.toStdString());
}

void OptionsScreenState::footerUrl(const QString& address) {
  invoke("footerurl", Value(address.toStdString()));
}

}  // namespace sdkui
