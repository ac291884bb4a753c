// The module itself, reached through the C++ binding of its C interface.
#ifndef PREVIEW_SDKUI_MODULE_H
#define PREVIEW_SDKUI_MODULE_H

#include <memory>
#include <sdkui/sdkui.hpp>
#include <string>

#include "module.h"

namespace preview {

// Why the module did not start: its status, and the last line it logged as it tried.
struct StartFailure {
  int code = 0;
  std::string line;
};

// Prints one line for `failure` on standard error and gives the preview's exit status for it: 2
// when no display platform can be opened (there is nothing to play on, as with a command line
// that cannot be played), 1 for any other failure.
int reportStartFailure(const StartFailure& failure);

class SdkuiModule : public Module {
 public:
  // Starts the module on its initial route; `host` answers its calls until the module stops.
  // Returns null and fills `failure` when the module does not start.
  static std::unique_ptr<SdkuiModule> start(HostSide& host, StartFailure& failure);
  ~SdkuiModule() override;

  SdkuiModule(const SdkuiModule&) = delete;
  SdkuiModule& operator=(const SdkuiModule&) = delete;

  void setDisplay(const Display& display) override;
  int setAssetFolder(const std::string& folder) override;
  int pushRoute(const std::string& name) override;
  int popRoute() override;
  int send(std::span<const uint8_t> call, ReplyHandler onReply) override;
  int setInputTime(int64_t ms) override;
  int pointer(PointerPhase phase, double x, double y) override;
  int textInput(const std::string& text) override;
  void processEvents(int maxMs) override;
  int waitFrame(int maxMs) override;
  int grabPng(const std::string& path) override;
  std::optional<Bounds> find(const std::string& name) override;
  int pressReaches(const std::string& name, double x, double y, std::string& takenBy) override;
  int waitPictures(int maxMs) override;
  std::optional<std::vector<std::string>> accessibilityTree() override;
  std::optional<std::vector<std::string>> cutTexts() override;
  int activate(const std::string& name) override;
  int key(sdkui::host::Key key, bool shift) override;
  void run() override;
  void quit() override;
  void post(std::function<void()> task) override;

  // The window was closed during the module's loop, which then ended.
  bool windowClosed() const { return windowClosed_; }

 private:
  explicit SdkuiModule(std::unique_ptr<sdkui::host::Module> module) : module_(std::move(module)) {}

  std::unique_ptr<sdkui::host::Module> module_;
  bool windowClosed_ = false;
};

}  // namespace preview

#endif  // PREVIEW_SDKUI_MODULE_H
