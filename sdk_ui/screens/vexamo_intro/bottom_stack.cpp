/*
 * Lays the children over one another in Qt's polish step. Added or removed children, changes to a
 * child's implicit size or visibility, and a resize of the stack all lead to relayoutLater, which
 * requests one updatePolish before the next frame.
 */
#include "screens/vexamo_intro/bottom_stack.h"

#include <algorithm>

namespace sdkui {

BottomStack::BottomStack(QQuickItem* parent) : QQuickItem(parent) {}

void BottomStack::itemChange(ItemChange change, const ItemChangeData& data) {
  if (change == ItemChildAddedChange) {
    for (auto signal : {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged,
                        &QQuickItem::visibleChanged}) {
      connect(data.item, signal, this, &BottomStack::relayoutLater);
    }
    relayoutLater();
  } else if (change == ItemChildRemovedChange) {
    // A removed child may live on under another parent, and its changes must not lay out this
    // stack.
    disconnect(data.item, nullptr, this, nullptr);
    relayoutLater();
  }
  QQuickItem::itemChange(change, data);
}

void BottomStack::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) relayoutLater();
}

void BottomStack::relayoutLater() {
  // Setting a child's width can change its implicit height, whose signal leads back here; the flag
  // keeps a running layout from requesting another.
  if (!layingOut_) polish();
}

void BottomStack::updatePolish() {
  layingOut_ = true;
  double widest = 0;
  double tallest = 0;
  const QList<QQuickItem*> children = childItems();
  for (QQuickItem* child : children) {
    if (!child->isVisible()) continue;
    // The width first: a text that wraps knows its height only once its width is set.
    child->setWidth(std::min(child->implicitWidth(), width()));
    child->setHeight(child->implicitHeight());
    widest = std::max(widest, child->implicitWidth());
    tallest = std::max(tallest, child->height());
  }
  setImplicitSize(widest, tallest);
  for (QQuickItem* child : children) {
    if (!child->isVisible()) continue;
    // A child of 100 by 20 in a stack of 300 by 80 lands at x 100, y 60.
    child->setPosition({(width() - child->width()) / 2, height() - child->height()});
  }
  layingOut_ = false;
}

}  // namespace sdkui
