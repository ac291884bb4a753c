// One running module: the toolkit's engine and window, the route stack, the channel's host side
// and the replies the host still owes. Making one builds it all and shows the initial route;
// destroying one removes every route and releases it all. The C interface is a thin layer over it.
#ifndef SDK_UI_SHELL_MODULE_H
#define SDK_UI_SHELL_MODULE_H

#include <sdkui/sdkui.h>

#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "bridge/channel.h"
#include "recording/route_states.h"
#include "widgets/display_metrics_fwd.h"

class QEventLoop;
class QObject;
class QQmlEngine;
class QQuickWindow;

namespace sdkui {

class MyWidgetsApp;
class Recorder;

class Module {
 public:
  // Builds the module for `host` and shows `initialRoute`. Throws when it cannot be built (the
  // process has an application object without a GUI, the views do not load), PlatformUnusable
  // when it would make the application object and no display platform can be opened.
  Module(const sdkui_host& host, std::string_view initialRoute);
  ~Module();
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  // The module that is running, if any: one runs at a time, and the host's replies and Qt's
  // messages, which name no module, reach it through this.
  static Module* running();

  void log(std::string_view line) const;
  // The thread that built the module, the only one the host may call it from.
  bool onUiThread() const { return std::this_thread::get_id() == uiThread_; }

  void setDisplay(const DisplayMetrics& metrics);
  void setAssetFolder(const QString& folder);
  void pushRoute(std::string_view name);
  bool popRoute();

  // A call of the host on the channel; the encoded reply, empty for none.
  Bytes receive(std::span<const uint8_t> call);
  // The host's answer to one of the module's calls. False when `reply` is not pending.
  bool answer(sdkui_reply* reply, std::span<const uint8_t> envelope);

  // The views follow one finger, as a mouse: another finger's events while one is down are
  // ignored, and a lift or cancel without a finger down does nothing.
  void pointer(int phase, int id, double x, double y);
  void textInput(const QString& text);
  // A key of sdkui_key, pressed and released; false for an unknown key or modifier.
  bool key(int key, uint32_t modifiers);
  // The time the input that follows carries, in milliseconds of the host's clock; none for the
  // module's own.
  void setInputTime(std::optional<uint64_t> ms) { inputTime_ = ms; }

  void processEvents(int maxMs);
  void run();
  void quit();

  bool waitFrame(int maxMs);
  bool waitPictures(int maxMs);
  // SDKUI_OK, or the code of what went wrong.
  int grabPng(const QString& path);
  struct Bounds {
    double x, y, width, height;
  };
  std::optional<Bounds> find(const QString& name);
  // SDKUI_OK, SDKUI_E_NOT_FOUND or SDKUI_E_STATE as sdkui_press_reaches gives them, with the
  // name of the control that takes the press instead.
  int pressReaches(const QString& name, double x, double y, QString& takenBy);
  // The accessibility tree as sdkui_accessibility_tree writes it.
  std::string accessibilityTree();
  // The texts that do not show whole, as sdkui_cut_texts writes them.
  std::string cutTexts();
  bool activate(const QString& name);

  // The session written down as a preview scenario into `path`, at most `maxBytes` of it
  // (sdkui_record_start); SDKUI_E_STATE while a recording runs, SDKUI_E_WRITE when no file can be
  // made there.
  int startRecording(const QString& path, size_t maxBytes);
  bool recording() const { return recorder_ != nullptr; }
  // Ends the recording and writes its file whole; SDKUI_E_WRITE, and a log line, when it cannot.
  int stopRecording();

 private:
  void build(std::string_view initialRoute);
  // Undoes what build did, in the order the toolkit needs; safe on a module built halfway.
  void tearDown();
  void deliverToHost(Bytes call, Channel::ReplyBytes onReply);
  ulong inputTime() const;
  // A handle for a new pending call.
  sdkui_reply* newReplyHandle();

  sdkui_host host_{};
  std::thread::id uiThread_ = std::this_thread::get_id();
  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<MyWidgetsApp> app_;
  // Calls to the host are posted here, so that they reach it from the event loop and are dropped
  // with the module.
  std::unique_ptr<QObject> postbox_;
  // The calls the host has still to answer, by their handles. A handle is a number that the
  // channel never gives twice in a process, not an address: an answer to a call answered before
  // (or to a call of a module stopped since) finds no call, even when its memory now serves
  // another.
  std::unordered_map<uintptr_t, Channel::ReplyBytes> pendingReplies_;
  QPointer<QEventLoop> runLoop_;
  std::optional<int> pointerDown_;
  std::optional<uint64_t> inputTime_;
  // The handler that was installed before the module's own, while the module's is installed.
  std::optional<QtMessageHandler> previousMessageHandler_;
  // The routes that are up with the state each took, which a recording starts from.
  RouteStates routeStates_;
  std::unique_ptr<Recorder> recorder_;
  // The call the host is hearing of now, in the innermost on_message: an answer to it comes at
  // once.
  const sdkui_reply* hearing_ = nullptr;
  // Hears of a screen reader's actions on the window's controls, sdkui_activate's among them.
  std::unique_ptr<QObject> screenReaderWatch_;
};

}  // namespace sdkui

#endif  // SDK_UI_SHELL_MODULE_H
