#include "sdkui_module.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWindow>
#include <algorithm>

namespace preview {

namespace {

// Calls `onAllClosed` after a window has closed and no other is still shown.
class WindowCloseWatcher : public QObject {
 public:
  explicit WindowCloseWatcher(std::function<void()> onAllClosed)
      : onAllClosed_(std::move(onAllClosed)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close && watched->isWindowType()) {
      // The close is decided after this filter; look once it has been handled.
      QMetaObject::invokeMethod(
          this,
          [this] {
            const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
            bool shown = std::any_of(windows.begin(), windows.end(),
                                     [](const QWindow* w) { return w->isVisible(); });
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

std::unique_ptr<SdkuiModule> SdkuiModule::start(HostSide& host, int& code) {
  std::unique_ptr<SdkuiModule> module(new SdkuiModule(host));
  sdkui_host callbacks{};
  callbacks.struct_size = sizeof callbacks;
  callbacks.context = module.get();
  callbacks.on_message = &SdkuiModule::onMessage;
  callbacks.on_log = &SdkuiModule::onLog;
  code = sdkui_start(&callbacks, nullptr, &module->module_);
  if (code != SDKUI_OK) return nullptr;
  return module;
}

SdkuiModule::~SdkuiModule() {
  if (module_) sdkui_stop(module_);
}

void SdkuiModule::onMessage(void* context, const char* channel, const uint8_t* bytes, size_t size,
                            sdkui_reply* reply) {
  auto* self = static_cast<SdkuiModule*>(context);
  std::optional<std::vector<uint8_t>> envelope = self->host_.onMessage(
      channel ? channel : "", std::span<const uint8_t>(bytes, bytes ? size : 0));
  if (envelope) {
    sdkui_reply_send(reply, envelope->data(), envelope->size());
  } else {
    sdkui_reply_send(reply, nullptr, 0);
  }
}

void SdkuiModule::onLog(void* context, const char* line) {
  static_cast<SdkuiModule*>(context)->host_.onLog(line ? line : "");
}

void SdkuiModule::onReply(void* context, const uint8_t* envelope, size_t size) {
  const ReplyHandler& handler = *static_cast<ReplyHandler*>(context);
  handler(std::span<const uint8_t>(envelope, envelope ? size : 0));
}

void SdkuiModule::setDisplay(const Display& display) {
  sdkui_display d{};
  d.struct_size = sizeof d;
  d.width = display.width;
  d.height = display.height;
  d.pixel_ratio = display.pixelRatio;
  d.inset_left = display.insetLeft;
  d.inset_top = display.insetTop;
  d.inset_right = display.insetRight;
  d.inset_bottom = display.insetBottom;
  d.keyboard_inset = display.keyboard;
  d.text_scale = display.textScale;
  sdkui_set_display(module_, &d);
}

int SdkuiModule::setAssetFolder(const std::string& folder) {
  return sdkui_set_asset_folder(module_, folder.c_str());
}

int SdkuiModule::pushRoute(const std::string& name) {
  return sdkui_push_route(module_, name.c_str());
}

int SdkuiModule::popRoute() { return sdkui_pop_route(module_); }

int SdkuiModule::send(std::span<const uint8_t> call, ReplyHandler onReply) {
  ReplyHandler& handler = pendingReplies_.emplace_back(std::move(onReply));
  return sdkui_send(module_, SDKUI_CHANNEL, call.data(), call.size(), &SdkuiModule::onReply,
                    &handler);
}

int SdkuiModule::pointer(PointerPhase phase, double x, double y) {
  int sdkuiPhase = SDKUI_POINTER_DOWN;
  switch (phase) {
    case PointerPhase::kDown:
      sdkuiPhase = SDKUI_POINTER_DOWN;
      break;
    case PointerPhase::kMove:
      sdkuiPhase = SDKUI_POINTER_MOVE;
      break;
    case PointerPhase::kUp:
      sdkuiPhase = SDKUI_POINTER_UP;
      break;
    case PointerPhase::kCancel:
      sdkuiPhase = SDKUI_POINTER_CANCEL;
      break;
  }
  return sdkui_pointer(module_, sdkuiPhase, 0, x, y);
}

int SdkuiModule::textInput(const std::string& text) {
  return sdkui_text_input(module_, text.c_str());
}

void SdkuiModule::processEvents(int maxMs) { sdkui_process_events(module_, maxMs); }

int SdkuiModule::waitFrame(int maxMs) { return sdkui_wait_frame(module_, maxMs); }

int SdkuiModule::grabPng(const std::string& path) { return sdkui_grab_png(module_, path.c_str()); }

std::optional<Bounds> SdkuiModule::find(const std::string& name) {
  Bounds bounds;
  if (sdkui_find(module_, name.c_str(), &bounds.x, &bounds.y, &bounds.width, &bounds.height) !=
      SDKUI_OK) {
    return std::nullopt;
  }
  return bounds;
}

void SdkuiModule::run() {
  // The module's loop is not the application's own, so closing the window does not end it by
  // itself: the host watches for the close and ends the loop once no window is left open.
  WindowCloseWatcher watcher([this] { quit(); });
  qGuiApp->installEventFilter(&watcher);
  sdkui_run(module_);
  qGuiApp->removeEventFilter(&watcher);
}

void SdkuiModule::quit() { sdkui_quit(module_); }

void SdkuiModule::post(std::function<void()> task) {
  // The module's loop is the toolkit's, so a queued call on its application object runs there.
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(task), Qt::QueuedConnection);
}

}  // namespace preview
