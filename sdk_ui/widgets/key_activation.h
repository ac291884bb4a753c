// The keys that activate a focused control, as a tap does: Space, Return and Enter, pressed
// without a modifier; a key held down acts once. TapTarget (the item under every tappable control)
// decides its keys with it.
#ifndef SDK_UI_WIDGETS_KEY_ACTIVATION_H
#define SDK_UI_WIDGETS_KEY_ACTIVATION_H

class QKeyEvent;

namespace sdkui {

// What a key press does to a focused control: nothing (it goes on to others), or taken, and
// then acting unless it is the repeat of a key held down.
enum class KeyActivation { kIgnored, kTaken, kActs };
KeyActivation keyActivation(const QKeyEvent& event);

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_KEY_ACTIVATION_H
