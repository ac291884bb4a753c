// The module itself, reached through its C interface.
#ifndef PREVIEW_SDKUI_MODULE_H
#define PREVIEW_SDKUI_MODULE_H

#include <list>
#include <memory>

#include "module.h"
#include "sdkui/sdkui.h"
#include "sdkui/sdkui_automation.h"

namespace preview {

class SdkuiModule : public Module {
 public:
  // Starts the module on its initial route; `host` answers its calls until the module stops.
  // Returns null and sets `code` when the module does not start.
  static std::unique_ptr<SdkuiModule> start(HostSide& host, int& code);
  ~SdkuiModule() override;

  SdkuiModule(const SdkuiModule&) = delete;
  SdkuiModule& operator=(const SdkuiModule&) = delete;

  void setDisplay(const Display& display) override;
  int setAssetFolder(const std::string& folder) override;
  int pushRoute(const std::string& name) override;
  int popRoute() override;
  int send(std::span<const uint8_t> call, ReplyHandler onReply) override;
  int pointer(PointerPhase phase, double x, double y) override;
  int textInput(const std::string& text) override;
  void processEvents(int maxMs) override;
  int waitFrame(int maxMs) override;
  int grabPng(const std::string& path) override;
  std::optional<Bounds> find(const std::string& name) override;
  void run() override;
  void quit() override;
  void post(std::function<void()> task) override;

 private:
  explicit SdkuiModule(HostSide& host) : host_(host) {}

  static void onMessage(void* context, const char* channel, const uint8_t* bytes, size_t size,
                        sdkui_reply* reply);
  static void onLog(void* context, const char* line);
  static void onReply(void* context, const uint8_t* envelope, size_t size);

  HostSide& host_;
  sdkui_module* module_ = nullptr;
  // The handlers of the calls sent; each stays until the module stops, as a reply may come late.
  std::list<ReplyHandler> pendingReplies_;
};

}  // namespace preview

#endif  // PREVIEW_SDKUI_MODULE_H
