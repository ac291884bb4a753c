// A C++ host on the installed package: it shows the notice screen with a state map built from
// values, answers the module's calls, and exits with 0 once the notice's heading is on screen (1 if
// it never shows, 2 if the module does not start).
#include <cstdio>
#include <sdkui/sdkui.hpp>
#include <sdkui/sdkui_automation.hpp>

int main() try {
  bool asked = false;
  sdkui::host::Module ui({.onCall = [&](const sdkui::host::Call& call, sdkui::host::Reply reply) {
    asked = asked ||
            (call.method == "requestinitialstate" && call.argument == sdkui::Value("NoticeScreen"));
    reply.success();
  }});
  ui.setDisplay({.width = 390, .height = 844, .pixelRatio = 2});
  ui.push("/notice");
  for (int i = 0; i < 100 && !asked; ++i) ui.processEvents(20);
  bool accepted = false;
  ui.sendState("NoticeScreen",
               {{"heading", "Update ready"},
                {"text", "The winter update is on your device."},
                {"button1", "Restart"},
                {"button1style", "primary"}},
               [&](const sdkui::Envelope& reply) {
                 accepted = reply.kind == sdkui::Envelope::Kind::kSuccess;
               });
  bool shown = false;
  for (int i = 0; i < 100 && accepted && !shown; ++i) {
    sdkui::host::waitFrame(ui, 100);
    shown = sdkui::host::find(ui, "Update ready").has_value();
  }
  if (!shown)
    std::fprintf(stderr, "the notice did not show (asked %d, accepted %d)\n", asked, accepted);
  return shown ? 0 : 1;
} catch (const sdkui::host::Error& e) {
  std::fprintf(stderr, "%s\n", e.what());
  return 2;
}
