// Keeps the control that has the keyboard's focus in view on a scrolling screen: when the focus
// moves to an item inside the content of `flickable`, the view scrolls the least that shows the
// item and its focus ring whole.
#ifndef SDK_UI_WIDGETS_FOCUS_SCROLLER_H
#define SDK_UI_WIDGETS_FOCUS_SCROLLER_H

#include <QtQml/qqmlregistration.h>

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace sdkui {

// The scroll offset that shows the span from `top` to `bottom` (content coordinates) in a view of
// `viewHeight` scrolled to `offset`, over content `contentHeight` high: unchanged when the span
// is already in view, else the nearest offset that shows it, its top first when it is taller
// than the view; never past either end.
double scrollToShow(double offset, double viewHeight, double top, double bottom,
                    double contentHeight);

class FocusScroller : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* flickable READ flickable WRITE setFlickable NOTIFY flickableChanged)

 public:
  using QObject::QObject;

  QQuickItem* flickable() const { return flickable_; }
  void setFlickable(QQuickItem* flickable);

 signals:
  void flickableChanged();

 private:
  void follow(QQuickWindow* window);
  void showFocus();

  QPointer<QQuickItem> flickable_;
  QMetaObject::Connection windowConnection_;
  QMetaObject::Connection focusConnection_;
};

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_FOCUS_SCROLLER_H
