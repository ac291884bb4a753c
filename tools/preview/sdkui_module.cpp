#include "sdkui_module.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace preview {

namespace {

// Calls `onAllClosed` after a window has closed and no other is still shown.
class WindowCloseWatcher : public QObject {
 public:
  explicit WindowCloseWatcher(std::function<void()> onAllClosed)
      : onAllClosed_(std::move(onAllClosed)) {}

  // Installed on the application, so it sees other objects' events too and must pick out windows
  // itself. It returns false throughout, which lets the close go on to the window as usual.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close && watched->isWindowType()) {
      // The close is decided after this filter; look once it has been handled.
      QMetaObject::invokeMethod(
          this,
          [this] {
            // The watcher is the context object of this queued call, so Qt drops the call if the
            // watcher is destroyed first, and the callback cannot run after run has returned.
            const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
            bool shown = std::any_of(windows.begin(), windows.end(),
                                     [](const QWindow* w) { return w->isVisible(); });
            // With two windows shown, closing the first leaves one visible and nothing happens;
            // closing the second ends the loop. A window that refuses its close stays visible and
            // counts as shown.
            if (!shown) onAllClosed_();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  std::function<void()> onAllClosed_;
};

}  // namespace

int reportStartFailure(const StartFailure& failure) {
  if (failure.code == SDKUI_E_PLATFORM) {
    // The module's line says which platforms it tried and how to choose another; a headless
    // playing chooses one by itself unless the user has.
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    const bool userChose = chosen != nullptr && *chosen != '\0';
    std::fprintf(stderr, "preview: %s%s\n",
                 failure.line.empty() ? sdkui_status_text(failure.code) : failure.line.c_str(),
                 userChose ? "" : " (--shots DIR plays without a display)");
    return 2;
  }
  std::fprintf(stderr, "preview: the module did not start: %s (code %d)\n",
               sdkui_status_text(failure.code), failure.code);
  return 1;
}

std::unique_ptr<SdkuiModule> SdkuiModule::start(HostSide& host, StartFailure& failure) {
  // The lines the module logs while it starts reach the host once it has started; the last line
  // of a start that failed says why.
  auto startLines =
      std::make_shared<std::optional<std::vector<std::string>>>(std::vector<std::string>{});
  sdkui::host::Callbacks callbacks;
  callbacks.onCall = [&host](const sdkui::host::Call& call, sdkui::host::Reply reply) {
    // The answer may come later, from a step; a call never answered stays pending until the
    // module stops.
    auto pending = std::make_shared<sdkui::host::Reply>(std::move(reply));
    host.onCall(call, [pending](const sdkui::Envelope& envelope) { pending->send(envelope); });
  };
  callbacks.onLog = [&host, startLines](std::string_view line) {
    if (*startLines) {
      (*startLines)->emplace_back(line);
    } else {
      host.onLog(line);
    }
  };
  auto module = sdkui::host::Module::tryStart(std::move(callbacks), nullptr, failure.code);
  const std::vector<std::string> lines = std::move(**startLines);
  startLines->reset();
  if (!module) {
    if (!lines.empty()) failure.line = lines.back();
    return nullptr;
  }
  for (const std::string& line : lines) host.onLog(line);
  return std::unique_ptr<SdkuiModule>(new SdkuiModule(std::move(module)));
}

SdkuiModule::~SdkuiModule() = default;

void SdkuiModule::setDisplay(const Display& display) { module_->setDisplay(display); }

int SdkuiModule::setAssetFolder(const std::string& folder) {
  return module_->setAssetFolder(folder);
}

int SdkuiModule::pushRoute(const std::string& name) { return module_->push(name); }

int SdkuiModule::popRoute() { return module_->pop(); }

int SdkuiModule::send(std::span<const uint8_t> call, ReplyHandler onReply) {
  return module_->sendBytes(call, std::move(onReply));
}

int SdkuiModule::setInputTime(int64_t ms) { return sdkui::host::setInputTime(*module_, ms); }

int SdkuiModule::pointer(PointerPhase phase, double x, double y) {
  return module_->pointer(phase, x, y);
}

int SdkuiModule::textInput(const std::string& text) { return module_->textInput(text); }

void SdkuiModule::processEvents(int maxMs) { module_->processEvents(maxMs); }

int SdkuiModule::waitFrame(int maxMs) { return sdkui::host::waitFrame(*module_, maxMs); }

int SdkuiModule::grabPng(const std::string& path) { return sdkui::host::grabPng(*module_, path); }

std::optional<Bounds> SdkuiModule::find(const std::string& name) {
  return sdkui::host::find(*module_, name);
}

int SdkuiModule::pressReaches(const std::string& name, double x, double y, std::string& takenBy) {
  return sdkui::host::pressReaches(*module_, name, x, y, takenBy);
}

int SdkuiModule::waitPictures(int maxMs) { return sdkui::host::waitPictures(*module_, maxMs); }

namespace {

// The lines of a text that ends each of them in "\n".
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::optional<std::vector<std::string>> SdkuiModule::accessibilityTree() {
  const std::optional<std::string> tree = sdkui::host::accessibilityTree(*module_);
  if (!tree) return std::nullopt;
  return linesOf(*tree);
}

std::optional<std::vector<std::string>> SdkuiModule::cutTexts() {
  const std::optional<std::string> texts = sdkui::host::cutTexts(*module_);
  if (!texts) return std::nullopt;
  return linesOf(*texts);
}

int SdkuiModule::activate(const std::string& name) { return sdkui::host::activate(*module_, name); }

int SdkuiModule::key(sdkui::host::Key key, bool shift) {
  return module_->key(key, shift ? SDKUI_KEY_MOD_SHIFT : 0);
}

void SdkuiModule::run() {
  // The module's loop is not the application's own, so closing the window does not end it by
  // itself: the host watches for the close and ends the loop once no window is left open.
  WindowCloseWatcher watcher([this] {
    // Set before the loop ends, so a caller of run can tell a closed window from a plain quit. It
    // is not cleared by a later run.
    windowClosed_ = true;
    quit();
  });
  qGuiApp->installEventFilter(&watcher);
  module_->run();
  qGuiApp->removeEventFilter(&watcher);
}

void SdkuiModule::quit() { module_->quit(); }

// The task runs on a later turn of the event loop, never inside this call.
void SdkuiModule::post(std::function<void()> task) {
  // The module's loop is the toolkit's, so a queued call on its application object runs there.
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(task), Qt::QueuedConnection);
}

}  // namespace preview
