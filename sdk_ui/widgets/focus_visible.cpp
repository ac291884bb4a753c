/*
 * Works out whether a control's focus came from the keyboard by watching the control's events. The
 * event filter records the reason of a FocusIn in byKeyboard_, shown() combines that with the
 * control's active focus, and changed() makes bindings read it again.
 */
#include "widgets/focus_visible.h"

#include <QFocusEvent>

namespace sdkui {

std::optional<bool> focusFromKeyboard(Qt::FocusReason reason) {
  switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
      return true;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
      return std::nullopt;
    default:
      return false;
  }
}

FocusVisible::FocusVisible(QObject* parent) : QObject(parent) {}

void FocusVisible::setControl(QQuickItem* control) {
  if (control == control_) return;
  if (control_ != nullptr) control_->removeEventFilter(this);
  disconnect(activeFocus_);
  control_ = control;
  byKeyboard_ = false;
  if (control_ != nullptr) {
    // The focus event tells how the focus came; the change of active focus follows it.
    control_->installEventFilter(this);
    activeFocus_ = connect(control_, &QQuickItem::activeFocusChanged, this, &FocusVisible::changed);
  }
  emit changed();
}

bool FocusVisible::eventFilter(QObject* watched, QEvent* event) {
  if (watched == control_ && event->type() == QEvent::FocusIn) {
    // Without a value byKeyboard_ stays as it was: a control reached by Tab keeps its ring when
    // the window becomes active again.
    if (const std::optional<bool> keyboard =
            focusFromKeyboard(static_cast<QFocusEvent*>(event)->reason())) {
      byKeyboard_ = *keyboard;
    }
    emit changed();
  }
  return false;
}

}  // namespace sdkui
