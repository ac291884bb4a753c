/*
 * Turns QML text into a live item and shows it in a window. `showScene` runs the whole path:
 * engine, component, item, window, first frame, and it returns the reason as text at the step that
 * fails.
 */
#include "testing/qml_scene.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "shell/automation.h"

namespace sdkui::testing {

std::unique_ptr<QQmlEngine> moduleEngine() {
  auto engine = std::make_unique<QQmlEngine>();
  engine->addImportPath(QStringLiteral("qrc:/"));
  return engine;
}

bool loadComponent(QQmlComponent& component, const char* qml, const QUrl& url, int maxMs) {
  component.setData(qml, url);
  const QDeadlineTimer deadline(maxMs);
  // Asynchronous loading finishes through the event loop, so waiting has to process events. A
  // timeout and a load error both end in false.
  while (component.isLoading() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return component.isReady();
}

std::unique_ptr<QQuickItem> createScene(QQmlComponent& component, const char* qml,
                                        const QUrl& url) {
  if (!loadComponent(component, qml, url)) return nullptr;
  return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(component.create()));
}

void SceneWindow::clear() {
  // Objects made by an engine must go before it does, so the engine is last.
  scene.reset();
  window.reset();
  engine.reset();
}

std::string showScene(SceneWindow& shown, const char* qml, int width, int height, bool fill) {
  shown.clear();
  shown.engine = moduleEngine();
  QQmlComponent component(shown.engine.get());
  shown.scene = createScene(component, qml);
  if (!shown.scene) return "the scene did not load: " + component.errorString().toStdString();
  shown.window = std::make_unique<QQuickWindow>();
  shown.window->resize(width, height);
  if (fill) shown.scene->setSize(QSizeF(width, height));
  // Without a parent item in the window the scene would not be drawn.
  shown.scene->setParentItem(shown.window->contentItem());
  shown.window->show();
  if (!waitForFrame(*shown.window, 3000)) return "the scene's window drew no frame";
  return {};
}

}  // namespace sdkui::testing
