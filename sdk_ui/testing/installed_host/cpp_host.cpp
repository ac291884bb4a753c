// A C++ host on the installed package: it shows the notice screen with a state map built from
// values and then with the screen's typed builder, answers the module's calls, and exits with 0
// once both headings were on screen and the module took every key it was sent (1 if not, 2 if
// the module does not start).
#include <cstdio>
#include <sdkui/sdkui.hpp>
#include <sdkui/sdkui_automation.hpp>
#include <sdkui/sdkui_screens.hpp>
#include <string>
#include <string_view>

int main() try {
  bool asked = false;
  std::string ignored;
  sdkui::host::Module ui({.onCall =
                              [&](const sdkui::host::Call& call, sdkui::host::Reply reply) {
                                asked = asked || (call.method == "requestinitialstate" &&
                                                  call.argument == sdkui::Value("NoticeScreen"));
                                reply.success();
                              },
                          .onLog =
                              [&](std::string_view line) {
                                std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()),
                                             line.data());
                                if (line.find("ignored the key") != std::string_view::npos)
                                  ignored = line;
                              }});
  ui.setDisplay({.width = 390, .height = 844, .pixelRatio = 2});
  ui.push("/notice");
  for (int i = 0; i < 100 && !asked; ++i) ui.processEvents(20);
  bool accepted = false;
  ui.sendState("NoticeScreen",
               {{"heading", "Update ready"},
                {"subheading", "The winter update is on your device."},
                {"button1", "Restart"},
                {"button1style", "primary"}},
               [&](const sdkui::Envelope& reply) {
                 accepted = reply.kind == sdkui::Envelope::Kind::kSuccess;
               });
  const auto shows = [&](const char* text) {
    for (int i = 0; i < 100 && accepted; ++i) {
      sdkui::host::waitFrame(ui, 100);
      if (sdkui::host::find(ui, text).has_value()) return true;
    }
    return false;
  };
  bool shown = shows("Update ready");
  accepted = false;
  ui.sendState(sdkui::screens::NoticeScreen{.heading = "Restart to play", .dismissable = true},
               [&](const sdkui::Envelope& reply) {
                 accepted = reply.kind == sdkui::Envelope::Kind::kSuccess;
               });
  shown = shown && shows("Restart to play");
  if (!shown)
    std::fprintf(stderr, "the notice did not show (asked %d, accepted %d)\n", asked, accepted);
  if (!ignored.empty()) std::fprintf(stderr, "a key was not taken: %s\n", ignored.c_str());
  return shown && ignored.empty() ? 0 : 1;
} catch (const sdkui::host::Error& e) {
  std::fprintf(stderr, "%s\n", e.what());
  return 2;
}
