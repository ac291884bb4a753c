/*
 * Keeps one list of routes on the stack and a second of popped ones still fading out. A pushed
 * name becomes a QML item placed in the root, and the route below is told what now covers it. A
 * popped route moves to `leaving_` and is destroyed later, when its queued `exitFinished` is
 * handled. The tiny flag is set from the current display before a route's item is created, so its
 * screen reads the right value.
 */
#include "shell/route_stack.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <algorithm>

#include "bridge/channel.h"
#include "bridge/host.h"
#include "screens/screen_contracts.h"
#include "shell/route_item.h"
#include "shell/tiny_flag.h"
#include "widgets/display_metrics.h"

namespace sdkui {
namespace {

const QUrl kRouteUrl(QStringLiteral("qrc:/SdkUi/Route.qml"));
const QUrl kUnknownRouteUrl(QStringLiteral("qrc:/SdkUi/UnknownRoute.qml"));

// The size is passed along because a string_view need not end in a null. `LoadingScreen` gives
// qrc:/SdkUi/LoadingScreen.qml.
QUrl screenUrl(std::string_view screenType) {
  return QUrl(
      QStringLiteral("qrc:/SdkUi/%1.qml")
          .arg(QString::fromUtf8(screenType.data(), static_cast<qsizetype>(screenType.size()))));
}

}  // namespace

MyWidgetsApp::MyWidgetsApp(QQmlEngine& engine, QQuickItem& root, std::string initialRoute)
    : engine_(engine),
      root_(root),
      initialRoute_(std::move(initialRoute)),
      routeComponent_(&engine, kRouteUrl, QQmlComponent::PreferSynchronous) {}

// The loop is explicit because a vector does not promise the order in which it destroys its
// elements.
MyWidgetsApp::~MyWidgetsApp() {
  // Top first, so that a newer screen of a type lets go of its registration before an older one.
  leaving_.clear();
  while (!routes_.empty()) routes_.pop_back();
}

void MyWidgetsApp::build() {
  Host::init();
  push(initialRoute_);
}

void MyWidgetsApp::preloadScreens() {
  if (!preloaded_.empty()) return;
  for (const ScreenContract* contract : kScreenContracts) {
    preloaded_.push_back(std::make_unique<QQmlComponent>(&engine_, screenUrl(contract->type),
                                                         QQmlComponent::Asynchronous));
  }
}

void MyWidgetsApp::push(std::string_view routeName) {
  std::unique_ptr<RouteItem> route = generate(routeName);
  if (!route) return;
  // Asked before the route joins the list, so only a route that finds the stack empty skips its
  // fade.
  route->enter(/*instant=*/routes_.empty());
  if (!routes_.empty()) routes_.back()->setAbove(route.get());
  routes_.push_back(std::move(route));
}

bool MyWidgetsApp::pop() {
  if (routes_.size() <= 1) return false;
  std::unique_ptr<RouteItem> top = std::move(routes_.back());
  routes_.pop_back();
  // The route below still refers to this one as the route above it, so its coverage runs back as
  // this entrance does.
  top->pop();
  leaving_.push_back(std::move(top));
  return true;
}

void MyWidgetsApp::setDisplay(const DisplayMetrics& metrics) {
  Display& display = *Display::of(engine_);
  if (metrics == display.metrics()) return;
  C::setTiny(isTinyDisplay(metrics.width, metrics.height), &engine_);
  display.setMetrics(metrics);
  // Every route is built anew for the new display, covered and leaving ones too: each screen shows
  // its fields as they now are.
  for (const auto& route : routes_) route->rebuild();
  for (const auto& route : leaving_) route->rebuild();
}

std::unique_ptr<RouteItem> MyWidgetsApp::generate(std::string_view routeName) {
  const ScreenContract* contract = contractOfRoute(routeName);
  // An unknown name still gets a route of its own, which counts on the stack and can be popped
  // like the others.
  return screen(contract != nullptr ? screenUrl(contract->type) : kUnknownRouteUrl);
}

std::unique_ptr<RouteItem> MyWidgetsApp::screen(const QUrl& content) {
  setTinyFromDisplay();
  // A view that failed to load yields null, and `push` then leaves the stack as it was.
  if (routeComponent_.isError()) {
    Channel::instance().log(std::string(kLogName) + ": " +
                            routeComponent_.errorString().trimmed().toStdString());
    return nullptr;
  }
  // Parent and content are set between beginCreate and completeCreate, so that they are in place
  // when the view completes.
  std::unique_ptr<QObject> object(routeComponent_.beginCreate(engine_.rootContext()));
  if (qobject_cast<RouteItem*>(object.get()) == nullptr) return nullptr;
  std::unique_ptr<RouteItem> route(static_cast<RouteItem*>(object.release()));
  route->setParentItem(&root_);
  route->setContent(content);
  routeComponent_.completeCreate();
  // Queued, because the route itself emits the signal: destroying it during its own emission would
  // pull it from under the running code.
  connect(route.get(), &RouteItem::exitFinished, this, &MyWidgetsApp::dropLeftRoutes,
          Qt::QueuedConnection);
  return route;
}

void MyWidgetsApp::setTinyFromDisplay() {
  const DisplayMetrics& display = Display::of(engine_)->metrics();
  C::setTiny(isTinyDisplay(display.width, display.height), &engine_);
}

void MyWidgetsApp::dropLeftRoutes() {
  std::erase_if(leaving_,
                [](const std::unique_ptr<RouteItem>& route) { return !route->leaving(); });
}

}  // namespace sdkui
