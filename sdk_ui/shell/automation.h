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

class QQuickItem;
class QQuickWindow;

namespace sdkui {

// The accessible name of an item: its Accessible.name, or for a text without one its own words.
QString accessibleName(const QQuickItem& item);

// The bounds, in window coordinates, of the topmost visible item named `name`.
std::optional<QRectF> findByAccessibleName(QQuickWindow& window, const QString& name);

// Pointer input as mouse events, which Qt Quick's tap handling takes like a finger. A cancel moves
// the pointer far away before it lets go, so that the gesture no longer counts as a tap.
enum class PointerPhase { kDown, kMove, kUp, kCancel };
void deliverPointer(QQuickWindow& window, PointerPhase phase, QPointF position);

// Text committed into the focused field; each "\b" deletes the character before the cursor.
void deliverText(QQuickWindow& window, const QString& text);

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
void deliverKey(QQuickWindow& window, const KeyStroke& stroke);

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
