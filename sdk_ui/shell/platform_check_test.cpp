// The platforms the toolkit would try, and the reasons the module gives for not starting on them.
#include "shell/platform_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sdkui {
namespace {

using Names = std::vector<std::string>;

TEST(PlatformCheckTest, ThePlatformsToTryFollowTheEnvironmentAsTheToolkitReadsIt) {
  struct Case {
    PlatformSettings settings;
    Names expected;
  };
  const Case cases[] = {
      {{}, {"xcb"}},
      {{.platform = "offscreen"}, {"offscreen"}},
      {{.platform = "Offscreen:fontengine=freetype"}, {"offscreen"}},
      {{.platform = "wayland;xcb;"}, {"wayland", "xcb"}},
      {{.platform = "xcb;xcb"}, {"xcb"}},
      {{.platform = ";"}, {}},
      // The chosen platform wins over the session.
      {{.platform = "vnc", .sessionType = "wayland"}, {"vnc"}},
      {{.sessionType = "x11"}, {"xcb"}},
      {{.sessionType = "tty"}, {"xcb"}},
      // A Wayland session first, with the default behind it; but not on GNOME.
      {{.sessionType = "wayland"}, {"wayland", "xcb"}},
      {{.sessionType = "wayland", .currentDesktop = "ubuntu:GNOME"}, {"xcb"}},
      {{.sessionType = "wayland", .sessionDesktop = "gnome"}, {"xcb"}},
      {{.sessionType = "wayland", .currentDesktop = "KDE"}, {"wayland", "xcb"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platformsToTry(c.settings), c.expected)
        << "QT_QPA_PLATFORM=" << c.settings.platform
        << " XDG_SESSION_TYPE=" << c.settings.sessionType;
  }
}

TEST(PlatformCheckTest, APlatformThatCannotBeOpenedIsRefusedWithItsReason) {
  // A display number far above those that X servers take.
  const std::string display = ":4031";
  struct Case {
    PlatformSettings settings;
    std::vector<std::string> saying;  // empty: the platform can be opened
  };
  const Case cases[] = {
      {{.platform = "offscreen"}, {}},
      {{.platform = "minimal"}, {}},
      // The first that can be opened is the one the toolkit takes.
      {{.platform = "nosuchplatform;offscreen"}, {}},
      {{.platform = "nosuchplatform"},
       {"QT_QPA_PLATFORM=\"nosuchplatform\" names no display platform",
        "\"nosuchplatform\": no plugin of that name is installed", "offscreen, ",
        "QT_QPA_PLATFORM=offscreen draws without a display"}},
      {{.display = display},
       {"no display platform can be opened",
        "\"xcb\": no X server answers on DISPLAY=\"" + display + "\"", "Choose one with "}},
      {{.platform = "xcb"}, {"\"xcb\": DISPLAY is not set"}},
      {{.platform = "nosuchplatform;xcb", .display = display},
       {"\"nosuchplatform\": no plugin", "; \"xcb\": no X server answers"}},
      {{.platform = ";"}, {"QT_QPA_PLATFORM=\";\" names no display platform"}},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> problem = platformProblem(c.settings);
    if (c.saying.empty()) {
      EXPECT_FALSE(problem) << c.settings.platform << ": " << problem.value_or("");
      continue;
    }
    ASSERT_TRUE(problem) << c.settings.platform;
    for (const std::string& part : c.saying) {
      EXPECT_NE(problem->find(part), std::string::npos) << *problem << "\nlacks: " << part;
    }
    EXPECT_EQ(problem->find('\n'), std::string::npos) << "one line: " << *problem;
  }
}

}  // namespace
}  // namespace sdkui
