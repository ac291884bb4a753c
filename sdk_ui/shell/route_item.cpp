/*
 * Fades one route in and out by animating its entrance value. Each change of that value also tells
 * the route below, linked through setAbove, that its coverage changed. After pop, the end of the
 * fade emits exitFinished.
 */
#include "shell/route_item.h"

#include "bridge/host.h"

namespace sdkui {

RouteItem::RouteItem(QQuickItem* parent) : QQuickItem(parent), fade_(this, "entrance") {
  fade_.setDuration(kRouteFadeMs);
  connect(&fade_, &QPropertyAnimation::finished, this, [this] {
    // An entering fade ends here too, and without a pop it reports nothing.
    if (!leaving_) return;
    leaving_ = false;
    emit exitFinished();
  });
}

void RouteItem::setContent(const QUrl& content) {
  if (content == content_) return;
  content_ = content;
  emit contentChanged();
}

void RouteItem::setEntrance(double entrance) {
  if (entrance == entrance_) return;
  entrance_ = entrance;
  emit entranceChanged();
}

void RouteItem::setScreen(QObject* screen) {
  if (screen == screen_) return;
  screen_ = screen;
  emit screenChanged();
}

void RouteItem::rebuild() {
  // A screen's view declares its state as `screenState`; the unknown route has none.
  if (screen_ == nullptr) return;
  if (auto* state = qobject_cast<HostState*>(screen_->property("screenState").value<QObject*>())) {
    state->redraw();
  }
}

void RouteItem::setAbove(RouteItem* above) {
  // Otherwise the former route above would keep signalling coverage changes here.
  disconnect(aboveEntrance_);
  above_ = above;
  if (above != nullptr) {
    aboveEntrance_ = connect(above, &RouteItem::entranceChanged, this, &RouteItem::coverageChanged);
  }
  emit coverageChanged();
}

void RouteItem::enter(bool instant) {
  if (instant) {
    fade_.stop();
    setEntrance(1);
    return;
  }
  fadeTo(1);
}

void RouteItem::pop() {
  leaving_ = true;
  fadeTo(0);
}

// Starts from the current entrance: a pop at 0.4 runs from 0.4 to 0 without a jump. Starting a
// running animation does nothing, hence the stop first.
void RouteItem::fadeTo(double end) {
  fade_.stop();
  fade_.setStartValue(entrance_);
  fade_.setEndValue(end);
  fade_.start();
}

}  // namespace sdkui
