/*
 * Keeps a control's disabled and busy flags and turns key presses into activations. Each setter
 * ignores an unchanged value, then stores, emits and announces in that order, so whoever reads the
 * flag back sees the new one.
 */
#include "widgets/tap_target.h"

#include <QAccessible>
#include <QKeyEvent>

#include "widgets/key_activation.h"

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
  // Marks which state changed, not its new value, so it is true on enabling as well.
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

void TapTarget::keyPressEvent(QKeyEvent* event) {
  const KeyActivation activation = keyActivation(*event);
  if (activation == KeyActivation::kIgnored) {
    event->ignore();
    return;
  }
  // Accepted even while disabled, so the key does not pass on to a parent item.
  event->accept();
  if (!disabled_ && activation == KeyActivation::kActs) emit activated();
}

}  // namespace sdkui
