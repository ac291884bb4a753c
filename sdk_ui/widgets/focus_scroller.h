// Keeps the control that has the keyboard's focus in view in a scrolling view: when the focus
// moves to an item inside the content of `flickable`, the view scrolls the least that shows the
// item and its focus ring whole, down or up on a scrolling screen, sideways in a scrolling row.
#ifndef SDK_UI_WIDGETS_FOCUS_SCROLLER_H
#define SDK_UI_WIDGETS_FOCUS_SCROLLER_H

#include <QtQml/qqmlregistration.h>

#include <QMetaObject>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QSizeF>

namespace sdkui {

// The scroll offset that shows the span from `top` to `bottom` (content coordinates) in a view of
// `viewHeight` scrolled to `offset`, over content `contentHeight` high: unchanged when the span
// is already in view, else the nearest offset that shows it, its top first when it is taller
// than the view; never past either end.
double scrollToShow(double offset, double viewHeight, double top, double bottom,
                    double contentHeight);

// Both axes at once: the scroll offset that shows `place` (content coordinates) in a view of
// `view` size scrolled to `offset`, over content of `content` size. Content no wider than the
// view never moves sideways, content no higher than it never moves up or down.
QPointF scrollToShow(QPointF offset, QSizeF view, const QRectF& place, QSizeF content);

class FocusScroller : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* flickable READ flickable WRITE setFlickable NOTIFY flickableChanged FINAL)
  // How much of the view's bottom something else covers (the on-screen keyboard): the focused
  // control is shown above it.
  Q_PROPERTY(
      double bottomInset READ bottomInset WRITE setBottomInset NOTIFY bottomInsetChanged FINAL)

 public:
  using QObject::QObject;

  QQuickItem* flickable() const { return flickable_; }
  void setFlickable(QQuickItem* flickable);
  double bottomInset() const { return bottomInset_; }
  void setBottomInset(double inset);

 signals:
  void flickableChanged();
  void bottomInsetChanged();

 private:
  void follow(QQuickWindow* window);
  void showFocus();

  QPointer<QQuickItem> flickable_;
  double bottomInset_ = 0;
  QMetaObject::Connection windowConnection_;
  QMetaObject::Connection focusConnection_;
};

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_FOCUS_SCROLLER_H
