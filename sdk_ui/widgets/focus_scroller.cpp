#include "widgets/focus_scroller.h"

#include <QQuickWindow>
#include <algorithm>

#include "widgets/look.h"

namespace sdkui {

double scrollToShow(double offset, double viewHeight, double top, double bottom,
                    double contentHeight) {
  const double last = std::max(0.0, contentHeight - viewHeight);
  double wanted = offset;
  if (bottom - top > viewHeight || top < offset) {
    wanted = top;
  } else if (bottom > offset + viewHeight) {
    wanted = bottom - viewHeight;
  }
  return std::clamp(wanted, 0.0, last);
}

void FocusScroller::setFlickable(QQuickItem* flickable) {
  if (flickable == flickable_) return;
  QObject::disconnect(windowConnection_);
  flickable_ = flickable;
  if (flickable_) {
    windowConnection_ =
        connect(flickable_, &QQuickItem::windowChanged, this, &FocusScroller::follow);
    follow(flickable_->window());
  } else {
    follow(nullptr);
  }
  emit flickableChanged();
}

void FocusScroller::follow(QQuickWindow* window) {
  QObject::disconnect(focusConnection_);
  if (window == nullptr) return;
  focusConnection_ =
      connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusScroller::showFocus);
}

void FocusScroller::showFocus() {
  if (!flickable_ || flickable_->window() == nullptr) return;
  QQuickItem* focus = flickable_->window()->activeFocusItem();
  auto* content = flickable_->property("contentItem").value<QQuickItem*>();
  if (focus == nullptr || content == nullptr || !content->isAncestorOf(focus)) return;
  const double ring = kFocusRingGap + kFocusRingWidth;
  const QRectF place = focus->mapRectToItem(content, QRectF(0, 0, focus->width(), focus->height()))
                           .adjusted(0, -ring, 0, ring);
  const double offset = flickable_->property("contentY").toDouble();
  const double shown = scrollToShow(offset, flickable_->height(), place.top(), place.bottom(),
                                    flickable_->property("contentHeight").toDouble());
  if (shown != offset) flickable_->setProperty("contentY", shown);
}

}  // namespace sdkui
