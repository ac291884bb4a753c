// `MyWidgetsApp`: the root of the module. It owns the stack of routes that the host pushes and
// pops, turns route names into screens (`generate`) and wraps each screen in its route (`screen`).
#ifndef SDK_UI_SHELL_ROUTE_STACK_H
#define SDK_UI_SHELL_ROUTE_STACK_H

#include <QObject>
#include <QQmlComponent>
#include <QUrl>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "widgets/display_metrics_fwd.h"

class QQmlEngine;
class QQuickItem;

namespace sdkui {

class RouteItem;

class MyWidgetsApp : public QObject {
  Q_OBJECT

 public:
  // Routes are placed inside `root`, which must outlive this object.
  MyWidgetsApp(QQmlEngine& engine, QQuickItem& root, std::string initialRoute);
  ~MyWidgetsApp() override;  // removes every route, top first

  // Installs the channel's handler and shows the initial route.
  void build();

  // Loads the compiled views of every screen type off the UI thread, so that no first push of a
  // type waits for them; nothing is made of them until a route is pushed.
  void preloadScreens();

  void push(std::string_view routeName);
  // Starts the exit fade of the top route; false when only one route is left.
  bool pop();

  // A new display: C.tiny is set for it first, then the views hear of it and every route is built
  // anew, so no screen reads the flag of the display before, and each shows its fields as they
  // now are. The same display again changes nothing.
  void setDisplay(const DisplayMetrics& metrics);

 private:
  std::unique_ptr<RouteItem> generate(std::string_view routeName);
  std::unique_ptr<RouteItem> screen(const QUrl& content);
  void setTinyFromDisplay();
  // Destroys the popped routes whose exit fade has finished.
  void dropLeftRoutes();

  QQmlEngine& engine_;
  QQuickItem& root_;
  std::string initialRoute_;
  QQmlComponent routeComponent_;
  std::vector<std::unique_ptr<QQmlComponent>> preloaded_;
  std::vector<std::unique_ptr<RouteItem>> routes_;   // bottom to top
  std::vector<std::unique_ptr<RouteItem>> leaving_;  // popped, still fading out
};

}  // namespace sdkui

#endif  // SDK_UI_SHELL_ROUTE_STACK_H
