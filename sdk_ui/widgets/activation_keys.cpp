#include "widgets/activation_keys.h"

#include <QKeyEvent>

namespace sdkui {

KeyActivation keyActivation(const QKeyEvent& event) {
  const int key = event.key();
  const bool activates = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
  if (!activates || event.modifiers() != Qt::NoModifier) return KeyActivation::kIgnored;
  return event.isAutoRepeat() ? KeyActivation::kTaken : KeyActivation::kActs;
}

void ActivationKeys::componentComplete() {
  item_ = qobject_cast<QQuickItem*>(parent());
  if (item_) item_->installEventFilter(this);
}

bool ActivationKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched != item_ || event->type() != QEvent::KeyPress) return false;
  const KeyActivation activation = keyActivation(*static_cast<QKeyEvent*>(event));
  if (activation == KeyActivation::kIgnored) return false;
  event->accept();
  if (activation == KeyActivation::kActs) emit activated();
  return true;
}

}  // namespace sdkui
