// The module's QML singletons (Assets, C, Display): one instance per engine, made on first use
// by the type's static create(), whose new instance the engine owns from then on.
#ifndef SDK_UI_BRIDGE_MODULE_SINGLETON_H
#define SDK_UI_BRIDGE_MODULE_SINGLETON_H

#include <QQmlEngine>

namespace sdkui {

// The engine's instance of the singleton that QML knows as `qmlName` in the module "SdkUi".
template <typename T>
T* moduleSingleton(QQmlEngine& engine, const char* qmlName) {
  return engine.singletonInstance<T*>(qmlTypeId("SdkUi", 1, 0, qmlName));
}

}  // namespace sdkui

#endif  // SDK_UI_BRIDGE_MODULE_SINGLETON_H
