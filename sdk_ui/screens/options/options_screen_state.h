// The options menu's state: the header texts and pictures, the close cross, the footer, the four
// button slots, and the two spinners the host can put up while it works.
#ifndef SDK_UI_SCREENS_OPTIONS_OPTIONS_SCREEN_STATE_H
#define SDK_UI_SCREENS_OPTIONS_OPTIONS_SCREEN_STATE_H

#include <QVariantList>
#include <array>

#include "bridge/host.h"
#include "screens/options/options_slot.h"

namespace sdkui {

class OptionsScreenState : public HostState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString background READ background NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString logo READ logo NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString heading READ heading NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString subheading READ subheading NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool dismissable READ dismissable NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString footer READ footer NOTIFY stateChanged FINAL)
  // One {slot, shown, title, subtitle, restoreLink, primary, error, issue, gapAbove} per slot, in
  // slot order: what each slot draws. The subtitle is empty where the style leaves it out.
  Q_PROPERTY(QVariantList buttons READ buttons NOTIFY stateChanged FINAL)
  Q_PROPERTY(int slotCount READ slotCount CONSTANT FINAL)
  Q_PROPERTY(bool buttonsloading READ buttonsloading NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString loading READ loading NOTIFY stateChanged FINAL)
  // A non-empty "loading" replaces the whole menu, close cross included, by a spinner and its text.
  Q_PROPERTY(bool menuShown READ menuShown NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool closeShown READ closeShown NOTIFY stateChanged FINAL)

 public:
  static constexpr size_t kSlotCount = 4;

  explicit OptionsScreenState(QObject* parent = nullptr);

  QString background() const { return background_; }
  QString logo() const { return logo_; }
  QString heading() const { return heading_; }
  QString subheading() const { return subheading_; }
  bool dismissable() const { return dismissable_; }
  QString footer() const { return footer_; }
  const std::array<OptionsSlot, kSlotCount>& buttonSlots() const { return slots_; }
  QVariantList buttons() const;
  static int slotCount() { return static_cast<int>(kSlotCount); }
  bool buttonsloading() const { return buttonsloading_; }
  QString loading() const { return loading_; }
  bool menuShown() const { return loading_.isEmpty(); }
  bool closeShown() const { return dismissable_ && menuShown(); }

  // A tap on slot `slot` (0 to 3): invokes the action the slot holds now.
  Q_INVOKABLE void tapButton(int slot);
  // A tap on a web address of the footer: "footerurl" with the address as shown.
  Q_INVOKABLE void footerUrl(const QString& address);

 protected:
  void hostStateChange(const StateMap& map) override;

 private:
  QString background_;
  QString logo_;
  QString heading_;
  QString subheading_;
  bool dismissable_ = false;
  QString footer_;
  std::array<OptionsSlot, kSlotCount> slots_;
  bool buttonsloading_ = false;
  QString loading_;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_OPTIONS_OPTIONS_SCREEN_STATE_H
