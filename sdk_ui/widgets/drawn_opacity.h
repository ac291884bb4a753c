// How much of an item is drawn: what a screen reader and the automation treat as shown.
#ifndef SDK_UI_WIDGETS_DRAWN_OPACITY_H
#define SDK_UI_WIDGETS_DRAWN_OPACITY_H

class QQuickItem;

namespace sdkui {

// Opacity as drawn: the item's own times that of every item around it. An item inside a fully
// transparent one is not drawn, though it is visible and opaque itself.
double drawnOpacity(const QQuickItem& item);

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_DRAWN_OPACITY_H
