#include "widgets/accessible_item.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include "widgets/drawn_opacity.h"
#include "widgets/spinner_ring.h"
#include "widgets/tap_target.h"

namespace sdkui {
namespace {

// Null for other objects lets Qt go on to its other factories.
QAccessibleInterface* moduleItems(const QString&, QObject* object) {
  if (auto* target = qobject_cast<TapTarget*>(object)) return new AccessibleItem(*target);
  if (auto* ring = qobject_cast<SpinnerRing*>(object)) return new AccessibleItem(*ring);
  return nullptr;
}

}  // namespace

// Matched by class name because the attached type belongs to Qt's private headers.
QObject* AccessibleItem::attached() const {
  for (QObject* child : item()->children()) {
    if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0) return child;
  }
  return nullptr;
}

QAccessibleInterface* AccessibleItem::parent() const {
  for (QQuickItem* above = item()->parentItem(); above != nullptr; above = above->parentItem()) {
    // The content item is passed over in favour of the window, which is the parent when no
    // ancestor has an interface.
    if (above->window() != nullptr && above == above->window()->contentItem()) break;
    if (QAccessibleInterface* found = QAccessible::queryAccessibleInterface(above)) return found;
  }
  return item()->window() != nullptr ? QAccessible::queryAccessibleInterface(item()->window())
                                     : nullptr;
}

QString AccessibleItem::text(QAccessible::Text kind) const {
  const QObject* properties = attached();
  if (properties == nullptr) return {};
  switch (kind) {
    case QAccessible::Name:
      return properties->property("name").toString();
    case QAccessible::Description:
      return properties->property("description").toString();
    default:
      return {};
  }
}

QAccessible::Role AccessibleItem::role() const {
  if (const QObject* properties = attached()) {
    const int role = properties->property("role").toInt();
    // With no role set, a ring counts as a progress bar and a tap target as a button.
    if (role != QAccessible::NoRole) return static_cast<QAccessible::Role>(role);
  }
  return qobject_cast<SpinnerRing*>(item()) != nullptr ? QAccessible::ProgressBar
                                                       : QAccessible::Button;
}

QAccessible::State AccessibleItem::state() const {
  QAccessible::State state;
  const QQuickItem& it = *item();
  // A control inside a fully transparent block (the options' buttons under their spinner) is not
  // drawn, and a reader does not find it either.
  if (it.window() == nullptr || !it.window()->isVisible() || !it.isVisible() ||
      qFuzzyIsNull(drawnOpacity(it))) {
    state.invisible = true;
  }
  if (const QObject* properties = attached()) {
    state.checkable = properties->property("checkable").toBool();
    state.checked = properties->property("checked").toBool();
    state.selected = properties->property("selected").toBool();
  }
  if (const auto* target = qobject_cast<const TapTarget*>(&it)) {
    state.disabled = target->disabled();
    state.busy = target->busy();
    state.focusable = it.activeFocusOnTab();
    state.focused = it.hasActiveFocus();
  } else {
    state.busy = true;  // a spinner turns while the host works
  }
  return state;
}

// Screen coordinates: an item at (20, 30) in a window whose content starts at (300, 200) is
// reported at (320, 230).
QRect AccessibleItem::rect() const {
  const QQuickItem& it = *item();
  if (it.window() == nullptr) return {};
  const QRectF scene = it.mapRectToScene(QRectF(0, 0, it.width(), it.height()));
  return QRect(it.window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

QWindow* AccessibleItem::window() const { return item()->window(); }

void* AccessibleItem::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ActionInterface && qobject_cast<TapTarget*>(item()) != nullptr) {
    // The cast must come before the conversion to void*: with two base classes, the action
    // interface lies at a different address from this.
    return static_cast<QAccessibleActionInterface*>(this);
  }
  return QAccessibleObject::interface_cast(type);
}

QStringList AccessibleItem::actionNames() const {
  QStringList names{QAccessibleActionInterface::pressAction()};
  // A check box (the agreement line) is toggled too, as readers ask of one.
  if (state().checkable) names.append(QAccessibleActionInterface::toggleAction());
  return names;
}

void AccessibleItem::doAction(const QString& action) {
  auto* target = qobject_cast<TapTarget*>(item());
  if (target == nullptr || !actionNames().contains(action)) return;
  // A control that takes no input (inside a block that is switched off) or is not drawn is out of
  // a reader's reach: the action does nothing and is not told.
  if (!target->isEnabled() || state().invisible) return;
  if (QQuickWindow* window = target->window()) {
    ScreenReaderAction told(text(QAccessible::Name));
    QCoreApplication::sendEvent(window, &told);
  }
  // A greyed control takes the action and does nothing, as it does with a tap.
  if (!target->disabled()) emit target->activated();
}

QEvent::Type ScreenReaderAction::type() {
  static const auto kType = static_cast<QEvent::Type>(QEvent::registerEventType());
  return kType;
}

void installAccessibleItems() {
  // A static is initialised once, so repeated calls do not install the factory again.
  static const bool installed = (QAccessible::installFactory(moduleItems), true);
  (void)installed;
}

}  // namespace sdkui
