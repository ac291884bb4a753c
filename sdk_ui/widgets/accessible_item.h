// What screen readers learn of the module's own controls beyond what Qt Quick tells them: a
// greyed control (TapTarget) is disabled, and a spinner (SpinnerRing) is busy. Both take their
// role, name and other states from their Accessible properties, as every item does. A reader
// acts on a control only through here (a press, or a toggle of a check box), and the window hears
// of each action (ScreenReaderAction).
#ifndef SDK_UI_WIDGETS_ACCESSIBLE_ITEM_H
#define SDK_UI_WIDGETS_ACCESSIBLE_ITEM_H

#include <QAccessible>
#include <QAccessibleObject>
#include <QEvent>
#include <QQuickItem>

namespace sdkui {

class AccessibleItem : public QAccessibleObject, public QAccessibleActionInterface {
 public:
  explicit AccessibleItem(QQuickItem& item) : QAccessibleObject(&item) {}

  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  QRect rect() const override;
  QWindow* window() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& action) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QQuickItem* item() const { return static_cast<QQuickItem*>(object()); }
  // The item's Accessible attached object, null when it has none.
  QObject* attached() const;
};

// Sent to the control's window as a screen reader acts on one of the module's controls, before the
// control acts: how a recording of the session hears of it.
class ScreenReaderAction : public QEvent {
 public:
  explicit ScreenReaderAction(QString name) : QEvent(type()), name_(std::move(name)) {}
  static QEvent::Type type();
  // The control's accessible name.
  const QString& name() const { return name_; }

 private:
  QString name_;
};

// Makes Qt ask the module first for the interfaces of its own controls. Once per process.
void installAccessibleItems();

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_ACCESSIBLE_ITEM_H
