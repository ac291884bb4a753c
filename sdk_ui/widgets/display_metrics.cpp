/*
 * Stores the display metrics, tells QML bindings when they change and limits the text scale they
 * see.
 */
#include "widgets/display_metrics.h"

#include <QQmlEngine>
#include <algorithm>
#include <cmath>

#include "bridge/module_singleton.h"

namespace sdkui {

double effectiveTextScale(double given) {
  // NaN would slip through the comparisons in std::clamp, hence this check first; 5 becomes 3.1.
  if (!std::isfinite(given) || given <= 0) return 1;
  return std::clamp(given, kMinTextScale, kMaxTextScale);
}

Display* Display::of(QQmlEngine& engine) { return moduleSingleton<Display>(engine, "Display"); }

Display* Display::create(QQmlEngine*, QJSEngine*) { return new Display; }

void Display::setMetrics(const DisplayMetrics& metrics) {
  if (metrics == metrics_) return;
  metrics_ = metrics;
  emit changed();
}

}  // namespace sdkui
