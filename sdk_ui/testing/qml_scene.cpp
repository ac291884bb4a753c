#include "testing/qml_scene.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace sdkui::testing {

std::unique_ptr<QQmlEngine> moduleEngine() {
  auto engine = std::make_unique<QQmlEngine>();
  engine->addImportPath(QStringLiteral("qrc:/"));
  return engine;
}

bool loadComponent(QQmlComponent& component, const char* qml, const QUrl& url, int maxMs) {
  component.setData(qml, url);
  const QDeadlineTimer deadline(maxMs);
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

}  // namespace sdkui::testing
