#include "shell/platform_check.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QStaticPlugin>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace sdkui {
namespace {

// The platform that Debian's toolkit (and the toolkit on any Linux desktop with X11) opens when
// nothing else is asked for.
constexpr std::string_view kDefaultPlatform = "xcb";
// The interface that platform plugins declare, whatever its version.
constexpr QLatin1StringView kPlatformInterface(
    "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface");

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The plugins that provide platforms: their names and, for plugins in a file, the file.
struct PlatformPlugin {
  QStringList names;
  QString file;  // empty for a plugin linked into the program
};

std::optional<PlatformPlugin> platformPlugin(const QJsonObject& metaData, const QString& file) {
  if (!metaData.value(QLatin1StringView("IID")).toString().startsWith(kPlatformInterface)) {
    return std::nullopt;
  }
  PlatformPlugin plugin{{}, file};
  const QJsonArray keys = metaData.value(QLatin1StringView("MetaData"))
                              .toObject()
                              .value(QLatin1StringView("Keys"))
                              .toArray();
  for (const auto& key : keys) plugin.names.append(key.toString().toLower());
  return plugin;
}

// Every platform plugin where the toolkit looks for them: the folder QT_QPA_PLATFORM_PLUGIN_PATH
// names, the "platforms" folder of each library path, and the plugins linked in.
std::vector<PlatformPlugin> platformPlugins() {
  QStringList folders;
  const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
  if (!own.isEmpty()) folders.append(own);
  for (const QString& path : QCoreApplication::libraryPaths()) {
    folders.append(path + QLatin1StringView("/platforms"));
  }
  std::vector<PlatformPlugin> plugins;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files)) {
      if (!QLibrary::isLibrary(name)) continue;
      const QString file = dir.absoluteFilePath(name);
      if (auto plugin = platformPlugin(QPluginLoader(file).metaData(), file)) {
        plugins.push_back(std::move(*plugin));
      }
    }
  }
  for (const QStaticPlugin& linked : QPluginLoader::staticPlugins()) {
    if (auto plugin = platformPlugin(linked.metaData(), QString())) {
      plugins.push_back(std::move(*plugin));
    }
  }
  return plugins;
}

// A display server's client library, open for one look.
class ClientLibrary {
 public:
  explicit ClientLibrary(const char* name) : handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {}
  ~ClientLibrary() {
    if (handle_ != nullptr) dlclose(handle_);
  }
  ClientLibrary(const ClientLibrary&) = delete;
  ClientLibrary& operator=(const ClientLibrary&) = delete;

  template <typename Function>
  Function* function(const char* name) const {
    return handle_ != nullptr ? reinterpret_cast<Function*>(dlsym(handle_, name)) : nullptr;
  }

 private:
  void* handle_;
};

// The X server of DISPLAY, reached with the client library that the platform plugin uses.
std::optional<std::string> xServerProblem(const std::string& display) {
  if (display.empty()) return "DISPLAY is not set, so there is no X server to open a window on";
  const ClientLibrary xcb("libxcb.so.1");
  auto* connect = xcb.function<void*(const char*, int*)>("xcb_connect");
  auto* hasError = xcb.function<int(void*)>("xcb_connection_has_error");
  auto* disconnect = xcb.function<void(void*)>("xcb_disconnect");
  // Without the library the plugin would not have loaded; the toolkit is left to say more.
  if (connect == nullptr || hasError == nullptr || disconnect == nullptr) return std::nullopt;
  void* connection = connect(display.c_str(), nullptr);
  const bool failed = connection == nullptr || hasError(connection) != 0;
  if (connection != nullptr) disconnect(connection);
  if (failed) return "no X server answers on DISPLAY=" + inQuotes(display);
  return std::nullopt;
}

// The Wayland compositor of WAYLAND_DISPLAY ("wayland-0" when it is not set).
std::optional<std::string> compositorProblem(const std::string& waylandDisplay) {
  const ClientLibrary wayland("libwayland-client.so.0");
  auto* connect = wayland.function<void*(const char*)>("wl_display_connect");
  auto* disconnect = wayland.function<void(void*)>("wl_display_disconnect");
  if (connect == nullptr || disconnect == nullptr) return std::nullopt;
  void* connection = connect(waylandDisplay.empty() ? nullptr : waylandDisplay.c_str());
  if (connection == nullptr) {
    return "no Wayland compositor answers on WAYLAND_DISPLAY=" +
           inQuotes(waylandDisplay.empty() ? "wayland-0" : waylandDisplay);
  }
  disconnect(connection);
  return std::nullopt;
}

// Why `name` cannot be opened, or nothing when it can as far as can be told.
std::optional<std::string> problemOf(const std::string& name,
                                     const std::vector<PlatformPlugin>& plugins,
                                     const PlatformSettings& settings) {
  const QString key = QString::fromStdString(name);
  const auto plugin = std::find_if(plugins.begin(), plugins.end(),
                                   [&](const PlatformPlugin& p) { return p.names.contains(key); });
  if (plugin == plugins.end()) return "no plugin of that name is installed";
  if (!plugin->file.isEmpty()) {
    // Loaded once here, the plugin stays loaded for the toolkit, which loads the same file.
    QPluginLoader loader(plugin->file);
    if (!loader.load()) {
      return "its plugin does not load (" + loader.errorString().toStdString() + ")";
    }
  }
  if (name == "xcb") return xServerProblem(settings.display);
  if (name.starts_with("wayland")) return compositorProblem(settings.waylandDisplay);
  return std::nullopt;
}

std::string installedNames(const std::vector<PlatformPlugin>& plugins) {
  QStringList names;
  for (const PlatformPlugin& plugin : plugins) names.append(plugin.names);
  names.sort();
  names.removeDuplicates();
  return names.isEmpty() ? std::string("none") : names.join(QLatin1StringView(", ")).toStdString();
}

}  // namespace

PlatformSettings PlatformSettings::fromEnvironment() {
  return {environment("QT_QPA_PLATFORM"),
          environment("XDG_SESSION_TYPE"),
          environment("XDG_CURRENT_DESKTOP"),
          environment("XDG_SESSION_DESKTOP"),
          environment("DISPLAY"),
          environment("WAYLAND_DISPLAY")};
}

std::vector<std::string> platformsToTry(const PlatformSettings& settings) {
  std::string list = settings.platform;
  if (list.empty()) {
    // The toolkit follows the session type, except Wayland on GNOME, and keeps its default behind.
    list = std::string(kDefaultPlatform);
    const std::string desktops =
        lowerCase(settings.currentDesktop) + ";" + lowerCase(settings.sessionDesktop);
    if (settings.sessionType == "wayland" && desktops.find("gnome") == std::string::npos) {
      list = "wayland;" + list;
    }
  }
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= list.size()) {
    const size_t end = std::min(list.find(';', start), list.size());
    const std::string_view entry = std::string_view(list).substr(start, end - start);
    const std::string name = lowerCase(entry.substr(0, entry.find(':')));
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) {
      names.push_back(name);
    }
    start = end + 1;
  }
  return names;
}

std::optional<std::string> platformProblem(const PlatformSettings& settings) {
  const std::vector<std::string> names = platformsToTry(settings);
  const std::vector<PlatformPlugin> plugins = platformPlugins();
  std::string reasons;
  for (const std::string& name : names) {
    const std::optional<std::string> problem = problemOf(name, plugins, settings);
    if (!problem) return std::nullopt;
    reasons += (reasons.empty() ? "" : "; ") + inQuotes(name) + ": " + *problem;
  }
  std::string text = settings.platform.empty()
                         ? std::string("no display platform can be opened")
                         : "QT_QPA_PLATFORM=" + inQuotes(settings.platform) +
                               " names no display platform that can be opened";
  if (!reasons.empty()) text += " (" + reasons + ")";
  return text + ". Choose one with QT_QPA_PLATFORM (installed: " + installedNames(plugins) +
         "); QT_QPA_PLATFORM=offscreen draws without a display";
}

}  // namespace sdkui
