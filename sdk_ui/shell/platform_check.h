// Whether the toolkit can open a display platform, decided before it tries. When the module makes
// the application object, the toolkit opens the platform that the environment names; if it cannot
// open any, it ends the whole process (the host's too) instead of reporting a failure. The module
// therefore looks first, the way the toolkit will, and refuses to start with a reason instead.
#ifndef SDK_UI_SHELL_PLATFORM_CHECK_H
#define SDK_UI_SHELL_PLATFORM_CHECK_H

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sdkui {

// What the toolkit and the display servers' client libraries read to choose and reach a platform.
struct PlatformSettings {
  std::string platform = {};        // QT_QPA_PLATFORM: "name[:arguments]" entries separated by ";"
  std::string sessionType = {};     // XDG_SESSION_TYPE
  std::string currentDesktop = {};  // XDG_CURRENT_DESKTOP
  std::string sessionDesktop = {};  // XDG_SESSION_DESKTOP
  std::string display = {};         // DISPLAY, the X server
  std::string waylandDisplay = {};  // WAYLAND_DISPLAY, the Wayland compositor

  static PlatformSettings fromEnvironment();
};

// The platforms the toolkit tries, in its order, as lower-case names without their arguments.
std::vector<std::string> platformsToTry(const PlatformSettings& settings);

// Why none of the platforms to try can be opened, or nothing when one of them can as far as can
// be told without opening it. A platform is refused only for what is sure to stop the toolkit: no
// plugin of that name, a plugin that does not load, or a display server that does not answer.
// The text names each platform tried with its reason, and how to choose another.
std::optional<std::string> platformProblem(const PlatformSettings& settings);

// The module does not start because no platform can be opened; what() is platformProblem's text.
class PlatformUnusable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace sdkui

#endif  // SDK_UI_SHELL_PLATFORM_CHECK_H
