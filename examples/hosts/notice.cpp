// examples/hosts/notice.cpp: a C++ host. It shows the notice screen with a state map, answers the
// module's calls and ends after two seconds, or at once when the user taps Restart.
#include <chrono>
#include <cstdio>
#include <sdkui/sdkui.hpp>
#include <sdkui/sdkui_screens.hpp>
#include <thread>

int main() {
  using namespace sdkui::host;
  bool done = false;
  try {
    // The module starts on "/notice" and calls onCall on this thread, from processEvents.
    Module ui({.onCall =
                   [&](const Call& call, Reply reply) {
                     const std::string* text = call.argument.as<std::string>();
                     std::printf("-> %s %s\n", call.method.c_str(), text ? text->c_str() : "");
                     if (call.method == "restart" || call.method == "dismiss") done = true;
                     reply.success();  // every call is answered once; the module ignores the value
                   }},
              "/notice");
    ui.setDisplay({.width = 390, .height = 844, .pixelRatio = 3});
    // The notice's screen exists from the start: its state may go at once (it also asks for it
    // with "requestinitialstate", which a host that has its texts later answers with this call).
    // Its struct's members are the screen's keys, in the screen's order; those left unset are not
    // sent (<sdkui/sdkui_screens.hpp>, share/doc/sdkui/screens.md).
    ui.sendState(sdkui::screens::NoticeScreen{.heading = "Update ready",
                                              .subheading = "The winter update is on your device.",
                                              .button1 = "Restart",
                                              .button1style = "primary",
                                              .button1action = "restart"},
                 [](const sdkui::Envelope& reply) {
                   std::printf("<- NoticeScreen.setState %s\n",
                               reply.kind == sdkui::Envelope::Kind::kSuccess ? "ok" : "failed");
                 });
    // The host's loop: processEvents handles what is pending and returns, so the loop paces
    // itself, about one frame at a time (an app calls it from its frame callback instead).
    for (int frame = 0; frame < 120 && !done; ++frame) {
      ui.processEvents(16);
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
  } catch (const Error& e) {
    // A start without a usable display platform, among others: the status and its text.
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;  // leaving the block stopped the module
}
