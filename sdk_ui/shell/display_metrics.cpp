/*
 * Holds the display metrics for an engine and signals only when a new value differs from the
 * stored one.
 */
#include "shell/display_metrics.h"

#include <QQmlEngine>

#include "shell/module_singleton.h"

namespace sdkui {

Display* Display::of(QQmlEngine& engine) { return moduleSingleton<Display>(engine, "Display"); }

Display* Display::create(QQmlEngine*, QJSEngine*) { return new Display; }

void Display::setMetrics(const DisplayMetrics& metrics) {
  if (metrics == metrics_) return;
  // Stored before the signal, so directly connected slots already read the new metrics.
  metrics_ = metrics;
  emit changed();
}

}  // namespace sdkui
