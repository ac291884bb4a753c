// The keys that activate a focused control, as TapTarget decides them.
#include "widgets/key_activation.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace sdkui {
namespace {

// Each row is one press and the answer wanted for it. The repeated Space must come back as kTaken
// rather than kIgnored, so that a held key neither acts again nor goes on to others. The Tab,
// Escape and A rows show that other keys are left alone even without a modifier.
TEST(KeyActivation, SpaceReturnAndEnterWithoutAModifierActOnceWhileHeld) {
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    bool repeat;
    KeyActivation activation;
  } cases[] = {
      {Qt::Key_Space, Qt::NoModifier, false, KeyActivation::kActs},
      {Qt::Key_Return, Qt::NoModifier, false, KeyActivation::kActs},
      {Qt::Key_Enter, Qt::NoModifier, false, KeyActivation::kActs},
      {Qt::Key_Enter, Qt::KeypadModifier, false, KeyActivation::kIgnored},
      {Qt::Key_Space, Qt::NoModifier, true, KeyActivation::kTaken},
      {Qt::Key_Space, Qt::ShiftModifier, false, KeyActivation::kIgnored},
      {Qt::Key_Return, Qt::ControlModifier, false, KeyActivation::kIgnored},
      {Qt::Key_Tab, Qt::NoModifier, false, KeyActivation::kIgnored},
      {Qt::Key_Escape, Qt::NoModifier, false, KeyActivation::kIgnored},
      {Qt::Key_A, Qt::NoModifier, false, KeyActivation::kIgnored},
  };
  for (const auto& c : cases) {
    // The text stays empty because keyActivation() reads just the key, the modifiers and the
    // repeat flag.
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString(), c.repeat);
    EXPECT_EQ(keyActivation(event), c.activation) << c.key << " " << c.modifiers.toInt();
  }
}

}  // namespace
}  // namespace sdkui
