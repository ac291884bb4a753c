// Start-up of the module and its C interface for native hosts (sdkui/sdkui.h).
#include <sdkui/sdkui.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "assets/asset_lookup.h"
#include "shell/automation.h"
#include "bridge/channel.h"
#include "shell/display_metrics.h"
#include "shell/route_stack.h"

// Generated with the module's QML types; the types are registered on first import, but the module
// looks up its singletons before any view imports it.
void qml_register_types_SdkUi();

struct sdkui_reply {
  sdkui::Channel::ReplyBytes complete;
};

struct sdkui_module {
  sdkui_host host{};
  std::unique_ptr<QQmlEngine> engine;
  std::unique_ptr<QQuickWindow> window;
  std::unique_ptr<sdkui::MyWidgetsApp> app;
  // Calls to the host are posted here, so that they reach it from the event loop and are dropped
  // with the module.
  std::unique_ptr<QObject> postbox;
  std::unordered_map<const sdkui_reply*, std::unique_ptr<sdkui_reply>> pendingReplies;
  QPointer<QEventLoop> runLoop;
  // The finger that is down, if any; the views follow one pointer at a time.
  std::optional<int> pointerDown;
  QtMessageHandler previousMessageHandler = nullptr;
};

namespace {

using sdkui::Channel;

// The application object the module makes when the process has none. It is made once and
// deliberately never destroyed: Qt's animation timers do not survive a second application object
// in one process (a host may start the module again), and destroying it among the static
// destructors at exit crashes inside Qt. Its arguments live beside it, since it keeps references
// to them.
struct OwnApplication {
  int argc = 1;
  std::array<char, 6> programName{'s', 'd', 'k', 'u', 'i', '\0'};
  std::array<char*, 2> argv{programName.data(), nullptr};
  QGuiApplication application{argc, argv.data()};
};

void ensureApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  static OwnApplication* const own = new OwnApplication;  // never deleted, see above
  (void)own;
}

// The one running module: the header allows one at a time, and replies and Qt's messages, which
// carry no module, are routed to it.
sdkui_module* runningModule = nullptr;

bool running(const sdkui_module* module) { return module != nullptr && module == runningModule; }

void writeLog(const sdkui_module& module, std::string_view line) {
  const std::string text(line);
  if (module.host.on_log != nullptr) {
    module.host.on_log(module.host.context, text.c_str());
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

void forwardQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  std::string line = qFormatLogMessage(type, context, message).toStdString();
  QCoreApplication* application = QCoreApplication::instance();
  if (application != nullptr && QThread::currentThread() != application->thread()) {
    // Qt writes from its render and loader threads too; the host hears only on the UI thread.
    QMetaObject::invokeMethod(
        application,
        [line = std::move(line)] {
          if (runningModule != nullptr) writeLog(*runningModule, line);
        },
        Qt::QueuedConnection);
    return;
  }
  if (runningModule != nullptr) writeLog(*runningModule, line);
}

// Exceptions never cross into the host: a failure inside is logged and reported as a state error.
template <typename F>
int guarded(sdkui_module* module, F body) {
  try {
    return body();
  } catch (const std::exception& e) {
    if (module != nullptr) writeLog(*module, std::string(sdkui::kLogName) + ": " + e.what());
    return SDKUI_E_STATE;
  } catch (...) {
    if (module != nullptr) writeLog(*module, std::string(sdkui::kLogName) + ": unknown failure");
    return SDKUI_E_STATE;
  }
}

void deliverToHost(sdkui_module& module, sdkui::Bytes call, Channel::ReplyBytes onReply) {
  QMetaObject::invokeMethod(
      module.postbox.get(),
      [&module, call = std::move(call), onReply = std::move(onReply)]() mutable {
        if (module.host.on_message == nullptr) {
          onReply({});
          return;
        }
        auto reply = std::make_unique<sdkui_reply>();
        reply->complete = std::move(onReply);
        sdkui_reply* handle = reply.get();
        module.pendingReplies.emplace(handle, std::move(reply));
        module.host.on_message(module.host.context, SDKUI_CHANNEL, call.data(), call.size(),
                               handle);
      },
      Qt::QueuedConnection);
}

sdkui::DisplayMetrics metricsOf(const sdkui_display& given) {
  // A host compiled against an older, shorter struct leaves the later fields at their defaults.
  const sdkui::DisplayMetrics defaults;
  sdkui_display display{sizeof(sdkui_display), defaults.width,       defaults.height,
                        defaults.pixelRatio,   defaults.insetLeft,   defaults.insetTop,
                        defaults.insetRight,   defaults.insetBottom, defaults.keyboardInset,
                        defaults.textScale};
  std::memcpy(&display, &given, std::min(given.struct_size, sizeof display));
  return {display.width,        display.height,         display.pixel_ratio,
          display.inset_left,   display.inset_top,      display.inset_right,
          display.inset_bottom, display.keyboard_inset, display.text_scale};
}

// The largest side of the window and of a picture of it; beyond it the drawing surfaces would take
// more memory than any display has pixels for.
constexpr long kMaxExtent = 16384;

int windowExtent(double logical) {
  if (!std::isfinite(logical)) return 1;
  return static_cast<int>(std::clamp(std::lround(logical), 1L, kMaxExtent));
}

void resizeWindow(QQuickWindow& window, const sdkui::DisplayMetrics& metrics) {
  const QSize size(windowExtent(metrics.width), windowExtent(metrics.height));
  window.resize(size);
  // The platform tells the window its new size later; the views are laid out for it now.
  window.contentItem()->setSize(size);
}

void showDisplay(sdkui_module& module, const sdkui::DisplayMetrics& metrics) {
  module.app->setDisplay(metrics);
  resizeWindow(*module.window, metrics);
}

void build(sdkui_module& module, const char* initialRoute) {
  ensureApplication();
  static const bool typesRegistered = (qml_register_types_SdkUi(), true);
  (void)typesRegistered;
  module.postbox = std::make_unique<QObject>();
  Channel::instance().attach(
      [&module](sdkui::Bytes call, Channel::ReplyBytes onReply) {
        deliverToHost(module, std::move(call), std::move(onReply));
      },
      [&module](std::string_view line) { writeLog(module, line); });

  module.engine = std::make_unique<QQmlEngine>();
  module.engine->addImportPath(QStringLiteral("qrc:/"));
  module.window = std::make_unique<QQuickWindow>();
  module.window->setColor(Qt::black);
  module.window->setTitle(QStringLiteral("sdkui"));
  const sdkui::DisplayMetrics metrics = sdkui::Display::of(*module.engine)->metrics();
  resizeWindow(*module.window, metrics);
  module.app = std::make_unique<sdkui::MyWidgetsApp>(*module.engine, *module.window->contentItem(),
                                                     initialRoute);
  module.app->build();
  module.window->show();
}

void tearDown(sdkui_module& module) {
  // Routes first, so that their states drop their registrations; the window now, while the
  // application object is still there, which the offscreen platform needs.
  module.app.reset();
  module.pendingReplies.clear();
  // Calls not yet delivered are dropped. The postbox itself goes later: a host may stop the module
  // from inside on_message, which runs inside the postbox's own event.
  QCoreApplication::removePostedEvents(module.postbox.get());
  module.postbox.release()->deleteLater();
  Channel::instance().setIncomingHandler(nullptr);
  Channel::instance().detach();
  module.window.reset();
  module.engine.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  qInstallMessageHandler(module.previousMessageHandler);
  runningModule = nullptr;
}

}  // namespace

extern "C" {

SDKUI_API int sdkui_start(const sdkui_host* host, const char* initial_route, sdkui_module** out) {
  if (host == nullptr || out == nullptr || host->struct_size == 0) return SDKUI_E_ARGUMENT;
  *out = nullptr;
  if (runningModule != nullptr) return SDKUI_E_STATE;
  auto module = std::make_unique<sdkui_module>();
  std::memcpy(&module->host, host, std::min(host->struct_size, sizeof(sdkui_host)));
  module->host.struct_size = sizeof(sdkui_host);
  if (QCoreApplication::instance() != nullptr &&
      qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
    writeLog(*module, std::string(sdkui::kLogName) +
                          ": the process has an application object without a GUI");
    return SDKUI_E_STATE;
  }
  runningModule = module.get();
  module->previousMessageHandler = qInstallMessageHandler(forwardQtMessage);
  const int status = guarded(module.get(), [&] {
    build(*module, initial_route != nullptr ? initial_route : "debug");
    return SDKUI_OK;
  });
  if (status != SDKUI_OK) {
    tearDown(*module);
    return status;
  }
  *out = module.release();
  return SDKUI_OK;
}

SDKUI_API void sdkui_stop(sdkui_module* module) {
  if (!running(module)) return;
  std::unique_ptr<sdkui_module> owned(module);
  tearDown(*owned);
}

SDKUI_API void sdkui_set_display(sdkui_module* module, const sdkui_display* display) {
  if (!running(module) || display == nullptr || display->struct_size == 0) return;
  guarded(module, [&] {
    showDisplay(*module, metricsOf(*display));
    return SDKUI_OK;
  });
}

SDKUI_API int sdkui_set_asset_folder(sdkui_module* module, const char* path) {
  if (!running(module)) return SDKUI_E_NOT_STARTED;
  return guarded(module, [&] {
    sdkui::Assets::of(*module->engine)
        ->setHostFolder(path != nullptr ? QString::fromUtf8(path) : QString());
    return SDKUI_OK;
  });
}

SDKUI_API int sdkui_push_route(sdkui_module* module, const char* name) {
  if (!running(module)) return SDKUI_E_NOT_STARTED;
  return guarded(module, [&] {
    module->app->push(name != nullptr ? name : "");
    return SDKUI_OK;
  });
}

SDKUI_API int sdkui_pop_route(sdkui_module* module) {
  if (!running(module)) return SDKUI_E_NOT_STARTED;
  return guarded(module, [&] { return module->app->pop() ? SDKUI_OK : SDKUI_E_NOT_FOUND; });
}

SDKUI_API int sdkui_send(sdkui_module* module, const char* channel, const uint8_t* call,
                         size_t size, sdkui_reply_fn on_reply, void* context) {
  if (!running(module)) return SDKUI_E_NOT_STARTED;
  if (channel == nullptr || (call == nullptr && size != 0)) return SDKUI_E_ARGUMENT;
  return guarded(module, [&] {
    if (std::strcmp(channel, SDKUI_CHANNEL) != 0) {
      if (on_reply != nullptr) on_reply(context, nullptr, 0);
      return SDKUI_OK;
    }
    const sdkui::Bytes reply = Channel::instance().receive({call, size});
    if (on_reply != nullptr)
      on_reply(context, reply.empty() ? nullptr : reply.data(), reply.size());
    return SDKUI_OK;
  });
}

SDKUI_API int sdkui_reply_send(sdkui_reply* reply, const uint8_t* envelope, size_t size) {
  if (reply == nullptr || (envelope == nullptr && size != 0)) return SDKUI_E_ARGUMENT;
  if (runningModule == nullptr) return SDKUI_E_NOT_STARTED;
  sdkui_module* module = runningModule;
  auto pending = module->pendingReplies.find(reply);
  if (pending == module->pendingReplies.end()) return SDKUI_E_STATE;
  std::unique_ptr<sdkui_reply> owned = std::move(pending->second);
  module->pendingReplies.erase(pending);
  return guarded(module, [&] {
    owned->complete({envelope, envelope == nullptr ? 0 : size});
    return SDKUI_OK;
  });
}

SDKUI_API int sdkui_pointer(sdkui_module* module, int phase, int id, double x, double y) {
  if (!running(module)) return SDKUI_E_NOT_STARTED;
  if (phase < SDKUI_POINTER_DOWN || phase > SDKUI_POINTER_CANCEL || !std::isfinite(x) ||
      !std::isfinite(y)) {
    return SDKUI_E_ARGUMENT;
  }
  // The views follow one pointer, as a mouse: a second finger is ignored while one is down.
  if (module->pointerDown && *module->pointerDown != id) return SDKUI_OK;
  if (phase == SDKUI_POINTER_DOWN) {
    module->pointerDown = id;
  } else if (phase != SDKUI_POINTER_MOVE) {
    if (!module->pointerDown) return SDKUI_OK;  // nothing is down to lift or cancel
    module->pointerDown.reset();
  }
  return guarded(module, [&] {
    sdkui::deliverPointer(*module->window, static_cast<sdkui::PointerPhase>(phase), {x, y});
    return SDKUI_OK;
  });
}

SDKUI_API int sdkui_text_input(sdkui_module* module, const char* text) {
  if (!running(module)) return SDKUI_E_NOT_STARTED;
  if (text == nullptr) return SDKUI_E_ARGUMENT;
  return guarded(module, [&] {
    sdkui::deliverText(*module->window, QString::fromUtf8(text));
    return SDKUI_OK;
  });
}

SDKUI_API void sdkui_process_events(sdkui_module* module, int max_ms) {
  if (!running(module)) return;
  guarded(module, [&] {
    QCoreApplication::processEvents(QEventLoop::AllEvents, std::max(0, max_ms));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return SDKUI_OK;
  });
}

SDKUI_API void sdkui_run(sdkui_module* module) {
  if (!running(module) || module->runLoop) return;
  guarded(module, [&] {
    QEventLoop loop;
    module->runLoop = &loop;
    loop.exec();
    return SDKUI_OK;
  });
}

SDKUI_API void sdkui_quit(sdkui_module* module) {
  if (!running(module) || !module->runLoop) return;
  module->runLoop->quit();
}

SDKUI_API int sdkui_wait_frame(sdkui_module* module, int max_ms) {
  if (!running(module)) return SDKUI_E_NOT_STARTED;
  return guarded(module, [&] {
    return sdkui::waitForFrame(*module->window, max_ms) ? SDKUI_OK : SDKUI_E_STATE;
  });
}

SDKUI_API int sdkui_grab_png(sdkui_module* module, const char* path) {
  if (!running(module)) return SDKUI_E_NOT_STARTED;
  if (path == nullptr || *path == '\0') return SDKUI_E_ARGUMENT;
  return guarded(module, [&] {
    const double ratio = sdkui::Display::of(*module->engine)->metrics().pixelRatio;
    const QSize logical = module->window->size();
    if (ratio > 0 && std::max(logical.width(), logical.height()) * ratio > kMaxExtent) {
      return SDKUI_E_ARGUMENT;
    }
    const QImage frame = sdkui::grabFrame(*module->window, ratio, 5000);
    if (frame.isNull()) return SDKUI_E_STATE;
    return frame.save(QString::fromUtf8(path), "PNG") ? SDKUI_OK : SDKUI_E_WRITE;
  });
}

SDKUI_API int sdkui_find(sdkui_module* module, const char* name, double* x, double* y, double* w,
                         double* h) {
  if (!running(module)) return SDKUI_E_NOT_STARTED;
  if (name == nullptr) return SDKUI_E_ARGUMENT;
  return guarded(module, [&] {
    const auto bounds = sdkui::findByAccessibleName(*module->window, QString::fromUtf8(name));
    if (!bounds) return SDKUI_E_NOT_FOUND;
    if (x != nullptr) *x = bounds->x();
    if (y != nullptr) *y = bounds->y();
    if (w != nullptr) *w = bounds->width();
    if (h != nullptr) *h = bounds->height();
    return SDKUI_OK;
  });
}

}  // extern "C"
