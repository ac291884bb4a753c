/*
 * Follows the window's active focus item and, when it sits inside the flickable's content, writes
 * contentX and contentY so that it shows. The flickable's windowChanged signal leads to follow(),
 * which ties showFocus() to that window's focus changes. Both connections are kept, so that the
 * old one is dropped before a new one is made. The arithmetic is in two free functions that touch
 * no item, so it can be tested on plain numbers.
 */
#include "widgets/focus_scroller.h"

#include <QQuickWindow>
#include <algorithm>

#include "widgets/look.h"

namespace sdkui {

double scrollToShow(double offset, double viewHeight, double top, double bottom,
                    double contentHeight) {
  // Content shorter than the view would give a negative end, and std::clamp needs its upper bound
  // no lower than 0.
  const double last = std::max(0.0, contentHeight - viewHeight);
  double wanted = offset;
  // A span taller than the view lands here even from below: offset 0, view 500, span 100 to 800
  // gives 100, where aligning the bottom would give 300 and hide the top.
  if (bottom - top > viewHeight || top < offset) {
    wanted = top;
  } else if (bottom > offset + viewHeight) {
    wanted = bottom - viewHeight;
  }
  return std::clamp(wanted, 0.0, last);
}

QPointF scrollToShow(QPointF offset, QSizeF view, const QRectF& place, QSizeF content) {
  return {scrollToShow(offset.x(), view.width(), place.left(), place.right(), content.width()),
          scrollToShow(offset.y(), view.height(), place.top(), place.bottom(), content.height())};
}

void FocusScroller::setFlickable(QQuickItem* flickable) {
  if (flickable == flickable_) return;
  QObject::disconnect(windowConnection_);
  flickable_ = flickable;
  if (flickable_) {
    windowConnection_ =
        connect(flickable_, &QQuickItem::windowChanged, this, &FocusScroller::follow);
    // windowChanged tells only of later changes, so the window the item is already in is taken up
    // here.
    follow(flickable_->window());
  } else {
    follow(nullptr);
  }
  emit flickableChanged();
}

void FocusScroller::setBottomInset(double inset) {
  if (inset == bottomInset_) return;
  bottomInset_ = inset;
  emit bottomInsetChanged();
  // The keyboard that comes up over the focused field must not hide it.
  showFocus();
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
  // The ring is drawn outside the control, so the place grows by 3 + 2 = 5 on each side.
  const QRectF place = focus->mapRectToItem(content, QRectF(0, 0, focus->width(), focus->height()))
                           .adjusted(-ring, -ring, ring, ring);
  const QPointF offset(flickable_->property("contentX").toDouble(),
                       flickable_->property("contentY").toDouble());
  // The inset shortens the view: 500 high with 200 covered counts as 300. A negative inset counts
  // as none.
  const QPointF shown = scrollToShow(
      offset,
      QSizeF(flickable_->width(), std::max(0.0, flickable_->height() - std::max(0.0, bottomInset_))),
      place,
      QSizeF(flickable_->property("contentWidth").toDouble(),
             flickable_->property("contentHeight").toDouble()));
  if (shown.x() != offset.x()) flickable_->setProperty("contentX", shown.x());
  if (shown.y() != offset.y()) flickable_->setProperty("contentY", shown.y());
}

}  // namespace sdkui
