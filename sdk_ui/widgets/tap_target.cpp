/*
 * Turns key presses on a focused control into `activated`, and reports changes of its disabled and
 * busy states to assistive tools. Both setters store the value and emit their signal before
 * announcing, so whoever reacts reads the new state.
 */
#include "widgets/tap_target.h"

#include <QAccessible>
#include <QKeyEvent>

namespace sdkui {

TapTarget::TapTarget(QQuickItem* parent) : QQuickItem(parent) {}

namespace {

// Tells a screen reader that is listening that a state of `target` changed.
void announceChange(TapTarget* target, QAccessible::State changed) {
  if (!QAccessible::isActive()) return;
  QAccessibleStateChangeEvent event(target, changed);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

void TapTarget::setDisabled(bool disabled) {
  if (disabled == disabled_) return;
  disabled_ = disabled;
  emit disabledChanged();
  QAccessible::State changed;
  // Marks which state changed, not its new value, so it is true when the control is enabled again
  // too.
  changed.disabled = true;
  announceChange(this, changed);
}

void TapTarget::setBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  emit busyChanged();
  QAccessible::State changed;
  changed.busy = true;
  announceChange(this, changed);
}

bool TapTarget::activatesControl(int key) {
  return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

void TapTarget::keyPressEvent(QKeyEvent* event) {
  if (!activatesControl(event->key()) || event->modifiers() != Qt::NoModifier) {
    event->ignore();
    return;
  }
  event->accept();
  // A disabled control and a held key's repeats still consume the event, but emit nothing.
  if (!disabled_ && !event->isAutoRepeat()) emit activated();
}

}  // namespace sdkui
