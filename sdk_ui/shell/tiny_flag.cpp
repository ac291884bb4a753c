/*
 * Decides whether a display is tiny, keeps the answer for the whole process and signals a change
 * to the views of one engine.
 */
#include "shell/tiny_flag.h"

#include <QQmlEngine>
#include <algorithm>
#include <cmath>

#include "bridge/module_singleton.h"

namespace sdkui {

bool isTinyDisplay(double width, double height) {
  const double shortest = std::min(width, height);
  // Both sides are checked because std::min(300, NAN) gives 300, which would pass as tiny.
  return !std::isnan(width) && !std::isnan(height) && shortest < 375;
}

bool& C::tinyFlag() {
  static bool flag = false;
  return flag;
}

void C::setTiny(bool tiny, QQmlEngine* engine) {
  const bool changed = tinyFlag() != tiny;
  tinyFlag() = tiny;
  if (!changed || engine == nullptr) return;
  if (auto* views = moduleSingleton<C>(*engine, "C")) {
    emit views->tinyChanged();
  }
}

C* C::create(QQmlEngine*, QJSEngine*) { return new C; }

}  // namespace sdkui
