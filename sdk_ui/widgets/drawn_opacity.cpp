/*
 * Multiplies opacities from the item up its parent chain, stopping once the product is zero.
 */
#include "widgets/drawn_opacity.h"

#include <QQuickItem>

namespace sdkui {

double drawnOpacity(const QQuickItem& item) {
  double opacity = 1;
  for (const QQuickItem* i = &item; i != nullptr && opacity > 0; i = i->parentItem()) {
    opacity *= i->opacity();
  }
  return opacity;
}

}  // namespace sdkui
