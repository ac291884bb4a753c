#include "shell/module.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QThread>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "assets/asset_lookup.h"
#include "recording/recorder.h"
#include "shell/accessibility.h"
#include "shell/automation.h"
#include "shell/platform_check.h"
#include "shell/route_stack.h"
#include "shell/text_fit.h"
#include "widgets/accessible_item.h"
#include "widgets/display_metrics.h"

// Generated with the module's QML types; the types are registered on first import, but the module
// looks up its singletons before any view imports it.
void qml_register_types_SdkUi();

namespace sdkui {
namespace {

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

// The module that is running. The C interface allows one at a time; the host's replies and Qt's
// messages carry no module and reach it through this.
Module* current = nullptr;

void forwardQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  std::string line = qFormatLogMessage(type, context, message).toStdString();
  QCoreApplication* application = QCoreApplication::instance();
  if (application != nullptr && QThread::currentThread() != application->thread()) {
    // Qt writes from its render and loader threads too; the host hears only on the UI thread.
    QMetaObject::invokeMethod(
        application,
        [line = std::move(line)] {
          if (current != nullptr) current->log(line);
        },
        Qt::QueuedConnection);
    return;
  }
  if (current != nullptr) current->log(line);
}

// The largest side of the window and of a picture of it; beyond it the drawing surfaces would take
// more memory than any display has pixels for.
constexpr long kMaxExtent = 16384;

int windowExtent(double logical) {
  if (!std::isfinite(logical)) return 1;
  return static_cast<int>(std::clamp(std::lround(logical), 1L, kMaxExtent));
}

// Tells of the screen reader's actions on the window's controls.
class ScreenReaderWatch : public QObject {
 public:
  explicit ScreenReaderWatch(std::function<void(const QString& name)> heard)
      : heard_(std::move(heard)) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == ScreenReaderAction::type()) {
      heard_(static_cast<ScreenReaderAction*>(event)->name());
    }
    return false;
  }

 private:
  std::function<void(const QString& name)> heard_;
};

void resizeWindow(QQuickWindow& window, const DisplayMetrics& metrics) {
  const QSize size(windowExtent(metrics.width), windowExtent(metrics.height));
  window.resize(size);
  // The platform tells the window its new size later; the views are laid out for it now.
  window.contentItem()->setSize(size);
}

}  // namespace

Module::Module(const sdkui_host& host, std::string_view initialRoute) : host_(host) {
  if (current != nullptr) throw std::logic_error("a module is already running");
  // The application object the module makes must find a platform, or the toolkit ends the
  // process; an application object that is there has one already.
  if (QCoreApplication::instance() == nullptr) {
    if (auto problem = platformProblem(PlatformSettings::fromEnvironment())) {
      throw PlatformUnusable(*problem);
    }
  }
  if (QCoreApplication::instance() != nullptr &&
      qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
    throw std::runtime_error("the process has an application object without a GUI");
  }
  current = this;
  if ((host_.flags & SDKUI_HOST_KEEP_MESSAGE_HANDLER) == 0) {
    previousMessageHandler_ = qInstallMessageHandler(forwardQtMessage);
  }
  try {
    build(initialRoute);
  } catch (...) {
    tearDown();
    throw;
  }
}

Module::~Module() { tearDown(); }

Module* Module::running() { return current; }

void Module::build(std::string_view initialRoute) {
  ensureApplication();
  static const bool typesRegistered = (qml_register_types_SdkUi(), true);
  (void)typesRegistered;
  installAccessibleItems();
  postbox_ = std::make_unique<QObject>();
  Channel::instance().attach(
      [this](Bytes call, Channel::ReplyBytes onReply) {
        deliverToHost(std::move(call), std::move(onReply));
      },
      [this](std::string_view line) { log(line); });

  engine_ = std::make_unique<QQmlEngine>();
  engine_->addImportPath(QStringLiteral("qrc:/"));
  window_ = std::make_unique<QQuickWindow>();
  window_->setColor(Qt::black);
  window_->setTitle(QStringLiteral("sdkui"));
  resizeWindow(*window_, Display::of(*engine_)->metrics());
  app_ =
      std::make_unique<MyWidgetsApp>(*engine_, *window_->contentItem(), std::string(initialRoute));
  app_->build();
  routeStates_.pushed(initialRoute);
  screenReaderWatch_ = std::make_unique<ScreenReaderWatch>([this](const QString& name) {
    if (recorder_) recorder_->activated(name);
  });
  window_->installEventFilter(screenReaderWatch_.get());
  // Once the first screen is drawn, the other screens' views load in the background.
  QObject::connect(
      window_.get(), &QQuickWindow::frameSwapped, app_.get(), [this] { app_->preloadScreens(); },
      static_cast<Qt::ConnectionType>(Qt::SingleShotConnection | Qt::QueuedConnection));
  window_->show();
  // Keys reach the focused control only in the active window.
  window_->requestActivate();
}

void Module::tearDown() {
  // Routes first, so that their states drop their registrations; the window now, while the
  // application object is still there, which the offscreen platform needs.
  app_.reset();
  pendingReplies_.clear();
  // Calls not yet delivered are dropped. The postbox itself goes later: a host may stop the module
  // from inside on_message, which runs inside the postbox's own event.
  if (postbox_) {
    QCoreApplication::removePostedEvents(postbox_.get());
    postbox_.release()->deleteLater();
  }
  Channel::instance().setIncomingHandler(nullptr);
  Channel::instance().detach();
  if (window_ && screenReaderWatch_) window_->removeEventFilter(screenReaderWatch_.get());
  window_.reset();
  engine_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (current == this) {
    if (previousMessageHandler_)
      qInstallMessageHandler(*std::exchange(previousMessageHandler_, {}));
    current = nullptr;
  }
}

void Module::log(std::string_view line) const {
  const std::string text(line);
  if (host_.on_log != nullptr) {
    host_.on_log(host_.context, text.c_str());
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

void Module::deliverToHost(Bytes call, Channel::ReplyBytes onReply) {
  QMetaObject::invokeMethod(
      postbox_.get(),
      [this, call = std::move(call), onReply = std::move(onReply)]() mutable {
        if (host_.on_message == nullptr) {
          if (recorder_) {
            recorder_->moduleCalled(&call, call);
            recorder_->hostAnswered(&call, {}, /*atOnce=*/true);
          }
          onReply({});
          return;
        }
        sdkui_reply* handle = newReplyHandle();
        pendingReplies_.emplace(reinterpret_cast<uintptr_t>(handle), std::move(onReply));
        if (recorder_) recorder_->moduleCalled(handle, call);
        // A host may handle events inside on_message, and hear of other calls there.
        const sdkui_reply* outer = std::exchange(hearing_, handle);
        host_.on_message(host_.context, SDKUI_CHANNEL, call.data(), call.size(), handle);
        // The host may have stopped the module from inside on_message.
        if (running() == this) hearing_ = outer;
      },
      Qt::QueuedConnection);
}

void Module::setDisplay(const DisplayMetrics& metrics) {
  if (recorder_) recorder_->displayChanged(metrics);
  app_->setDisplay(metrics);
  resizeWindow(*window_, metrics);
}

void Module::setAssetFolder(const QString& folder) {
  if (recorder_ && !folder.isEmpty()) recorder_->assetFolderSet();
  Assets::of(*engine_)->setHostFolder(folder);
}

void Module::pushRoute(std::string_view name) {
  app_->push(name);
  routeStates_.pushed(name);
  if (recorder_) recorder_->pushed(name);
}

bool Module::popRoute() {
  if (!app_->pop()) return false;
  routeStates_.popped();
  if (recorder_) recorder_->popped();
  return true;
}

Bytes Module::receive(std::span<const uint8_t> call) {
  return Channel::instance().receive(call, [this](MethodCall&& taken, const Bytes& reply) {
    routeStates_.received(taken);
    if (recorder_) recorder_->hostSent(std::move(taken), reply);
  });
}

sdkui_reply* Module::newReplyHandle() {
  // The channel counts for the whole process, so that the handles of a module stopped before are
  // stale in this one too; a count that comes round again skips the calls still pending.
  uintptr_t number = 0;
  do {
    number = Channel::instance().newReplyNumber();
  } while (pendingReplies_.contains(number));
  return reinterpret_cast<sdkui_reply*>(number);
}

bool Module::answer(sdkui_reply* reply, std::span<const uint8_t> envelope) {
  auto pending = pendingReplies_.find(reinterpret_cast<uintptr_t>(reply));
  if (pending == pendingReplies_.end()) return false;
  const Channel::ReplyBytes complete = std::move(pending->second);
  pendingReplies_.erase(pending);
  if (recorder_) recorder_->hostAnswered(reply, envelope, /*atOnce=*/reply == hearing_);
  complete(envelope);
  return true;
}

void Module::pointer(int phase, int id, double x, double y) {
  if (pointerDown_ && *pointerDown_ != id) return;
  if (phase == SDKUI_POINTER_DOWN) {
    pointerDown_ = id;
  } else if (phase != SDKUI_POINTER_MOVE) {
    if (!pointerDown_) return;  // nothing is down to lift or cancel
    pointerDown_.reset();
  }
  if (recorder_) recorder_->pointer(phase, x, y);
  deliverPointer(*window_, static_cast<PointerPhase>(phase), {x, y}, inputTime());
}

void Module::textInput(const QString& text) {
  if (recorder_) recorder_->typed(text);
  deliverText(*window_, text, inputTime());
}

bool Module::key(int key, uint32_t modifiers) {
  const std::optional<KeyStroke> stroke = keyStroke(key, modifiers);
  if (!stroke) return false;
  if (recorder_) recorder_->key(key, modifiers);
  deliverKey(*window_, *stroke, inputTime());
  return true;
}

ulong Module::inputTime() const {
  // Qt takes a time of 0 for none, so the host's clock is carried one millisecond on.
  return inputTime_ ? static_cast<ulong>(*inputTime_ + 1) : steadyEventTime();
}

void Module::processEvents(int maxMs) {
  if (recorder_) recorder_->loopTurned();
  QCoreApplication::processEvents(QEventLoop::AllEvents, std::max(0, maxMs));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Module::run() {
  if (runLoop_) return;
  QEventLoop loop;
  runLoop_ = &loop;
  if (recorder_) recorder_->loopTurned();
  loop.exec();
}

void Module::quit() {
  if (runLoop_) runLoop_->quit();
}

bool Module::waitFrame(int maxMs) {
  if (recorder_) recorder_->loopTurned();
  return waitForFrame(*window_, maxMs);
}

bool Module::waitPictures(int maxMs) {
  if (recorder_) recorder_->loopTurned();
  return waitForPictures(*window_, maxMs);
}

int Module::grabPng(const QString& path) {
  const double ratio = Display::of(*engine_)->metrics().pixelRatio;
  const QSize logical = window_->size();
  if (ratio > 0 && std::max(logical.width(), logical.height()) * ratio > kMaxExtent) {
    return SDKUI_E_ARGUMENT;
  }
  // The picture is drawn in a turn of the loop.
  if (recorder_) recorder_->loopTurned();
  const QImage frame = grabFrame(*window_, ratio, 5000);
  if (frame.isNull()) return SDKUI_E_STATE;
  if (!frame.save(path, "PNG")) return SDKUI_E_WRITE;
  if (recorder_) recorder_->grabbed(path);
  return SDKUI_OK;
}

std::optional<Module::Bounds> Module::find(const QString& name) {
  const auto bounds = findByAccessibleName(*window_, name);
  if (!bounds) return std::nullopt;
  return Bounds{bounds->x(), bounds->y(), bounds->width(), bounds->height()};
}

int Module::pressReaches(const QString& name, double x, double y, QString& takenBy) {
  const PressCheck check = checkPress(*window_, name, {x, y});
  takenBy = check.takenBy;
  switch (check.outcome) {
    case PressCheck::Outcome::kReaches:
      return SDKUI_OK;
    case PressCheck::Outcome::kNotFound:
      return SDKUI_E_NOT_FOUND;
    case PressCheck::Outcome::kOutside:
    case PressCheck::Outcome::kTakenBy:
      break;
  }
  return SDKUI_E_STATE;
}

std::string Module::accessibilityTree() {
  QString tree;
  for (const AccessibleNode& node : readingOrder(*window_)) tree += describe(node) + u'\n';
  return tree.toStdString();
}

std::string Module::cutTexts() { return describeUnfitTexts(unfitTexts(*window_)).toStdString(); }

bool Module::activate(const QString& name) { return activateByName(*window_, name); }

int Module::startRecording(const QString& path, size_t maxBytes) {
  if (recorder_) return SDKUI_E_STATE;
  const QFileInfo file(path);
  const QFileInfo folder(file.absolutePath());
  // The file is written beside itself first, then renamed: its folder must take new files.
  if (file.isDir() || !folder.isDir() || !folder.isWritable()) return SDKUI_E_WRITE;
  Recorder::Window window{
      [this](double x, double y) -> std::optional<std::string> {
        const DisplayMetrics& display = Display::of(*engine_)->metrics();
        const QRectF reachable(0, 0, display.width, display.height - display.keyboardInset);
        const std::optional<QString> name = tapNameAt(*window_, {x, y}, reachable);
        if (!name) return std::nullopt;
        return name->toStdString();
      },
      [this] { return fieldTexts(*window_); }};
  recorder_ = std::make_unique<Recorder>(
      Recorder::Settings{path, maxBytes,
                         static_cast<double>(QGuiApplication::styleHints()->startDragDistance())},
      Display::of(*engine_)->metrics(), routeStates_, !Assets::of(*engine_)->hostFolder().isEmpty(),
      std::move(window));
  return SDKUI_OK;
}

int Module::stopRecording() {
  if (!recorder_) return SDKUI_E_STATE;
  const std::unique_ptr<Recorder> recorder = std::move(recorder_);
  QString why;
  if (recorder->write(why)) return SDKUI_OK;
  log(std::string(kLogName) + ": the recording could not be written to " +
      recorder->path().toStdString() + ": " + why.toStdString());
  return SDKUI_E_WRITE;
}

}  // namespace sdkui
