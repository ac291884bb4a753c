/*
 * Sorts a press by key, then modifiers, then repeat: a held Space gives kActs first, then kTaken
 * for its repeats.
 */
#include "widgets/key_activation.h"

#include <QKeyEvent>

namespace sdkui {

KeyActivation keyActivation(const QKeyEvent& event) {
  const int key = event.key();
  const bool activates = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
  if (!activates || event.modifiers() != Qt::NoModifier) return KeyActivation::kIgnored;
  return event.isAutoRepeat() ? KeyActivation::kTaken : KeyActivation::kActs;
}

}  // namespace sdkui
