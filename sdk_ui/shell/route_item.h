// One route: its screen inside two nested fades. The outer one follows the route's own entrance,
// the inner one the entrance of the route pushed on top of it, so a push cross-fades the new
// screen in over the old one and a pop does the reverse. A covered route stays alive. Route.qml
// is its view.
#ifndef SDK_UI_SHELL_ROUTE_ITEM_H
#define SDK_UI_SHELL_ROUTE_ITEM_H

#include <QtQml/qqmlregistration.h>

#include <QPointer>
#include <QPropertyAnimation>
#include <QQuickItem>
#include <QUrl>

namespace sdkui {

// How long a route takes to fade in or out: the toolkit's default animation duration, since the
// module sets no durations of its own.
inline constexpr int kRouteFadeMs = 250;

class RouteItem : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  // The screen's view.
  Q_PROPERTY(QUrl content READ content NOTIFY contentChanged FINAL)
  // 0 before the push, 1 once shown; runs back to 0 when the route is popped.
  Q_PROPERTY(double entrance READ entrance WRITE setEntrance NOTIFY entranceChanged FINAL)
  // How far the route pushed on top of this one has come in: 0 with none.
  Q_PROPERTY(double coverage READ coverage NOTIFY coverageChanged FINAL)
  // The screen the view made of `content`, once it is made.
  Q_PROPERTY(QObject* screen READ screen WRITE setScreen NOTIFY screenChanged FINAL)

 public:
  explicit RouteItem(QQuickItem* parent = nullptr);

  QUrl content() const { return content_; }
  void setContent(const QUrl& content);
  double entrance() const { return entrance_; }
  void setEntrance(double entrance);
  double coverage() const { return above_ ? above_->entrance() : 0; }

  QObject* screen() const { return screen_; }
  void setScreen(QObject* screen);

  // The route pushed on top of this one.
  void setAbove(RouteItem* above);
  // Builds the screen anew from its state's fields, as for a new display.
  void rebuild();
  // Fades the route in, or shows it at once (the first route of the module).
  void enter(bool instant);
  // Fades the route out; `exitFinished` follows when it is gone.
  void pop();
  bool leaving() const { return leaving_; }

 signals:
  void contentChanged();
  void entranceChanged();
  void coverageChanged();
  void screenChanged();
  void exitFinished();

 private:
  void fadeTo(double end);

  QUrl content_;
  QPointer<QObject> screen_;
  double entrance_ = 0;
  QPointer<RouteItem> above_;
  QMetaObject::Connection aboveEntrance_;
  QPropertyAnimation fade_;
  bool leaving_ = false;
};

}  // namespace sdkui

#endif  // SDK_UI_SHELL_ROUTE_ITEM_H
