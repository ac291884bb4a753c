// What hosts need to drive and watch the window without a person: finding controls by their
// accessible names, pointer and keyboard input, frames and pictures of them.
#ifndef SDK_UI_SHELL_AUTOMATION_H
#define SDK_UI_SHELL_AUTOMATION_H

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QQuickItem;
class QQuickWindow;

namespace sdkui {

// The accessible name of an item: its Accessible.name, or for a text without one its own words.
QString accessibleName(const QQuickItem& item);

// The bounds, in window coordinates, of the topmost visible item named `name`.
std::optional<QRectF> findByAccessibleName(QQuickWindow& window, const QString& name);

// Milliseconds of a steady clock of the process, from 1 on: the time input events carry unless the
// host gives its own. Tap handling reads it to tell taps from long presses, and scrolling views to
// tell a flick from a slow drag; Qt takes a time of 0 for none.
ulong steadyEventTime();

// Where a press at a point goes, for a host that is about to press the middle of a named item.
struct PressCheck {
  enum class Outcome {
    kReaches,   // the item takes the press, or nothing there takes one (a greyed control)
    kNotFound,  // no visible item has the name
    kOutside,   // the point lies outside the window
    kTakenBy,   // another control lies over the point and takes the press
  };
  Outcome outcome = Outcome::kReaches;
  QString takenBy;  // with kTakenBy: that control's accessible name, empty when it has none
};
PressCheck checkPress(QQuickWindow& window, const QString& name, QPointF position);

// The accessible name by which a tap at `press` can be played again as a tap on a named control:
// the name of the tappable control that a press there reaches, when every visible item of that
// name lies within it and a press at its middle, inside `reachable` (the display above the
// keyboard), reaches it too. Nullopt otherwise: a tap on a text's link, a text field, a
// background, or a control whose name is not its own.
std::optional<QString> tapNameAt(QQuickWindow& window, QPointF press, const QRectF& reachable);

// What the window's text fields hold, shown or not: the texts the user typed.
std::vector<QString> fieldTexts(QQuickWindow& window);

// Pointer input as mouse events, which Qt Quick's tap handling takes like a finger. A cancel moves
// the pointer far away before it lets go, so that the gesture no longer counts as a tap.
enum class PointerPhase { kDown, kMove, kUp, kCancel };
void deliverPointer(QQuickWindow& window, PointerPhase phase, QPointF position,
                    ulong time = steadyEventTime());

// Text committed into the focused field; each "\b" deletes the character before the cursor, as a
// key that carries `time`.
void deliverText(QQuickWindow& window, const QString& text, ulong time = steadyEventTime());

// A key of the C interface (SDKUI_KEY_*) with its modifiers, as Qt names them.
struct KeyStroke {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  QString text;
};
// Null for a key or a modifier bit the interface does not define.
std::optional<KeyStroke> keyStroke(int key, uint32_t modifiers);

// Presses and releases the key in the window; the focused control gets it first, then the items
// around it.
void deliverKey(QQuickWindow& window, const KeyStroke& stroke, ulong time = steadyEventTime());

// Handles events until the window has drawn a new frame or `maxMs` has passed; false on timeout.
bool waitForFrame(QQuickWindow& window, int maxMs);

// Pictures are decoded off the UI thread. Whether one of the window's pictures, shown or not, is
// being read now.
bool picturesLoading(QQuickWindow& window);

// Handles events until none of the window's pictures is being read, or `maxMs` has passed; false
// on timeout.
bool waitForPictures(QQuickWindow& window, int maxMs);

// The frame as it now stands, at `pixelRatio` device pixels per logical pixel, over the window's
// colour, once the pictures being read are in. A null image when it cannot be drawn within
// `maxMs`.
QImage grabFrame(QQuickWindow& window, double pixelRatio, int maxMs);

}  // namespace sdkui

#endif  // SDK_UI_SHELL_AUTOMATION_H
