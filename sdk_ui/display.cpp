/*
 * Looks up the engine's Display singleton and stores new metrics before emitting changed(), which
 * equal metrics do not trigger.
 */
#include "display.h"

#include <QQmlEngine>

namespace sdkui {

Display* Display::of(QQmlEngine& engine) {
  return engine.singletonInstance<Display*>(qmlTypeId("SdkUi", 1, 0, "Display"));
}

Display* Display::create(QQmlEngine*, QJSEngine*) { return new Display; }

void Display::setMetrics(const DisplayMetrics& metrics) {
  if (metrics == metrics_) return;
  metrics_ = metrics;
  emit changed();
}

}  // namespace sdkui
