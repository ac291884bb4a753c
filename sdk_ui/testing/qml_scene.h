// Loading a scene of the module's QML types from text, for tests that show it in a window of
// their own.
#ifndef SDK_UI_TESTING_QML_SCENE_H
#define SDK_UI_TESTING_QML_SCENE_H

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <memory>
#include <string>

namespace sdkui::testing {

// An engine that finds the module's types ("import SdkUi").
std::unique_ptr<QQmlEngine> moduleEngine();

// Sets `qml` as the component's text and waits, at most `maxMs`, while its imports load: an
// import may load asynchronously, and a component that is still loading is not ready yet.
// True when the component is ready.
bool loadComponent(QQmlComponent& component, const char* qml, const QUrl& url = QUrl(),
                   int maxMs = 10000);

// The root item of `qml`, or null (the component's errors say why).
std::unique_ptr<QQuickItem> createScene(QQmlComponent& component, const char* qml,
                                        const QUrl& url = QUrl());

// A scene shown in a window of its own, for tests that draw and tap it.
struct SceneWindow {
  std::unique_ptr<QQmlEngine> engine;
  std::unique_ptr<QQuickWindow> window;
  std::unique_ptr<QQuickItem> scene;

  // Drops the scene, then its window, then its engine.
  void clear();
};

// Loads `qml` (after clearing what `shown` held) and shows it in a new window of `width` x
// `height` until its first frame; with `fill` the scene takes the window's size. Empty when it is
// shown, else why not.
std::string showScene(SceneWindow& shown, const char* qml, int width, int height,
                      bool fill = false);

}  // namespace sdkui::testing

#endif  // SDK_UI_TESTING_QML_SCENE_H
