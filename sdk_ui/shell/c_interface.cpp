// The C interface for native hosts (sdkui/sdkui.h): short shims over the running Module. Each
// checks that its module is the running one and its arguments, and keeps exceptions from crossing
// into the host: a failure inside is logged and reported as SDKUI_E_STATE.
#include <sdkui/sdkui.h>
#include <sdkui/sdkui_automation.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "shell/display_metrics.h"
#include "shell/module.h"

struct sdkui_module final : sdkui::Module {
  using Module::Module;
};

namespace {

using sdkui::Module;

void logFailure(const Module& module, const char* what) {
  module.log(std::string(sdkui::kLogName) + ": " + what);
}

template <typename Body>
int guarded(const Module& module, Body body) {
  try {
    return body();
  } catch (const std::exception& e) {
    logFailure(module, e.what());
  } catch (...) {
    logFailure(module, "unknown failure");
  }
  return SDKUI_E_STATE;
}

// Runs `body` on `module` when it is the running module and this is its thread.
template <typename Body>
int onRunning(sdkui_module* module, Body body) {
  if (module == nullptr || module != Module::running()) return SDKUI_E_NOT_STARTED;
  if (!module->onUiThread()) return SDKUI_E_THREAD;
  return guarded(*module, [&] { return body(*module); });
}

sdkui::DisplayMetrics metricsOf(const sdkui_display& given) {
  // A host compiled against an older, shorter struct leaves the later fields at their defaults.
  const sdkui::DisplayMetrics defaults;
  sdkui_display display{sizeof(sdkui_display), defaults.width,       defaults.height,
                        defaults.pixelRatio,   defaults.insetLeft,   defaults.insetTop,
                        defaults.insetRight,   defaults.insetBottom, defaults.keyboardInset,
                        defaults.textScale};
  std::memcpy(&display, &given, std::min(given.struct_size, sizeof display));
  return {display.width,        display.height,         display.pixel_ratio,
          display.inset_left,   display.inset_top,      display.inset_right,
          display.inset_bottom, display.keyboard_inset, display.text_scale};
}

// The struct as the first hosts were built with it, up to and with on_log; a shorter one holds no
// callbacks and is no host.
constexpr size_t kFirstHostSize = offsetof(sdkui_host, flags);

QString text(const char* utf8) { return utf8 != nullptr ? QString::fromUtf8(utf8) : QString(); }

}  // namespace

extern "C" {

SDKUI_API int sdkui_start(const sdkui_host* host, const char* initial_route, sdkui_module** out) {
  // `*out` is written only on success: a host may hand over the variable that holds its module.
  if (host == nullptr || out == nullptr || host->struct_size < kFirstHostSize) {
    return SDKUI_E_ARGUMENT;
  }
  if (Module::running() != nullptr) return SDKUI_E_STATE;
  sdkui_host copy{};
  std::memcpy(&copy, host, std::min(host->struct_size, sizeof copy));
  copy.struct_size = sizeof copy;
  try {
    *out = std::make_unique<sdkui_module>(copy, initial_route != nullptr ? initial_route : "debug")
               .release();
    return SDKUI_OK;
  } catch (const std::exception& e) {
    const std::string line = std::string(sdkui::kLogName) + ": " + e.what();
    if (copy.on_log != nullptr) {
      copy.on_log(copy.context, line.c_str());
    } else {
      std::fprintf(stderr, "%s\n", line.c_str());
    }
  } catch (...) {
  }
  return SDKUI_E_STATE;
}

SDKUI_API int sdkui_stop(sdkui_module* module) {
  if (module == nullptr || module != Module::running()) return SDKUI_E_NOT_STARTED;
  if (!module->onUiThread()) return SDKUI_E_THREAD;
  std::unique_ptr<sdkui_module> owned(module);
  return SDKUI_OK;
}

SDKUI_API int sdkui_set_display(sdkui_module* module, const sdkui_display* display) {
  return onRunning(module, [&](Module& m) {
    if (display == nullptr || display->struct_size == 0) return SDKUI_E_ARGUMENT;
    m.setDisplay(metricsOf(*display));
    return SDKUI_OK;
  });
}

SDKUI_API int sdkui_set_asset_folder(sdkui_module* module, const char* path) {
  return onRunning(module, [&](Module& m) {
    m.setAssetFolder(text(path));
    return SDKUI_OK;
  });
}

SDKUI_API int sdkui_push_route(sdkui_module* module, const char* name) {
  return onRunning(module, [&](Module& m) {
    m.pushRoute(name != nullptr ? name : "");
    return SDKUI_OK;
  });
}

SDKUI_API int sdkui_pop_route(sdkui_module* module) {
  return onRunning(module, [](Module& m) { return m.popRoute() ? SDKUI_OK : SDKUI_E_NOT_FOUND; });
}

SDKUI_API int sdkui_send(sdkui_module* module, const char* channel, const uint8_t* call,
                         size_t size, sdkui_reply_fn on_reply, void* context) {
  return onRunning(module, [&](Module& m) {
    if (channel == nullptr || (call == nullptr && size != 0)) return SDKUI_E_ARGUMENT;
    if (std::strcmp(channel, SDKUI_CHANNEL) != 0) {
      if (on_reply != nullptr) on_reply(context, nullptr, 0);
      return SDKUI_OK;
    }
    const sdkui::Bytes reply = m.receive({call, size});
    if (on_reply != nullptr)
      on_reply(context, reply.empty() ? nullptr : reply.data(), reply.size());
    return SDKUI_OK;
  });
}

SDKUI_API int sdkui_reply_send(sdkui_reply* reply, const uint8_t* envelope, size_t size) {
  if (reply == nullptr || (envelope == nullptr && size != 0)) return SDKUI_E_ARGUMENT;
  Module* module = Module::running();
  if (module == nullptr) return SDKUI_E_NOT_STARTED;
  if (!module->onUiThread()) return SDKUI_E_THREAD;
  return guarded(*module, [&] {
    return module->answer(reply, {envelope, envelope == nullptr ? 0 : size}) ? SDKUI_OK
                                                                             : SDKUI_E_STATE;
  });
}

SDKUI_API int sdkui_pointer(sdkui_module* module, int phase, int id, double x, double y) {
  return onRunning(module, [&](Module& m) {
    if (phase < SDKUI_POINTER_DOWN || phase > SDKUI_POINTER_CANCEL || !std::isfinite(x) ||
        !std::isfinite(y)) {
      return SDKUI_E_ARGUMENT;
    }
    m.pointer(phase, id, x, y);
    return SDKUI_OK;
  });
}

SDKUI_API int sdkui_text_input(sdkui_module* module, const char* utf8) {
  return onRunning(module, [&](Module& m) {
    if (utf8 == nullptr) return SDKUI_E_ARGUMENT;
    m.textInput(text(utf8));
    return SDKUI_OK;
  });
}

SDKUI_API int sdkui_key(sdkui_module* module, int key, uint32_t modifiers) {
  return onRunning(module,
                   [&](Module& m) { return m.key(key, modifiers) ? SDKUI_OK : SDKUI_E_ARGUMENT; });
}

SDKUI_API int sdkui_process_events(sdkui_module* module, int max_ms) {
  return onRunning(module, [&](Module& m) {
    m.processEvents(max_ms);
    return SDKUI_OK;
  });
}

SDKUI_API int sdkui_run(sdkui_module* module) {
  return onRunning(module, [](Module& m) {
    m.run();
    return SDKUI_OK;
  });
}

SDKUI_API int sdkui_quit(sdkui_module* module) {
  return onRunning(module, [](Module& m) {
    m.quit();
    return SDKUI_OK;
  });
}

SDKUI_API int sdkui_wait_frame(sdkui_module* module, int max_ms) {
  return onRunning(module,
                   [&](Module& m) { return m.waitFrame(max_ms) ? SDKUI_OK : SDKUI_E_STATE; });
}

SDKUI_API int sdkui_wait_pictures(sdkui_module* module, int max_ms) {
  return onRunning(module,
                   [&](Module& m) { return m.waitPictures(max_ms) ? SDKUI_OK : SDKUI_E_STATE; });
}

SDKUI_API int sdkui_grab_png(sdkui_module* module, const char* path) {
  return onRunning(module, [&](Module& m) {
    if (path == nullptr || *path == '\0') return SDKUI_E_ARGUMENT;
    return m.grabPng(text(path));
  });
}

SDKUI_API int sdkui_find(sdkui_module* module, const char* name, double* x, double* y, double* w,
                         double* h) {
  return onRunning(module, [&](Module& m) {
    if (name == nullptr) return SDKUI_E_ARGUMENT;
    const auto bounds = m.find(text(name));
    if (!bounds) return SDKUI_E_NOT_FOUND;
    if (x != nullptr) *x = bounds->x;
    if (y != nullptr) *y = bounds->y;
    if (w != nullptr) *w = bounds->width;
    if (h != nullptr) *h = bounds->height;
    return SDKUI_OK;
  });
}

SDKUI_API int sdkui_accessibility_tree(sdkui_module* module, char* buffer, size_t size,
                                       size_t* length) {
  return onRunning(module, [&](Module& m) {
    if (buffer == nullptr && size != 0) return SDKUI_E_ARGUMENT;
    const std::string tree = m.accessibilityTree();
    if (length != nullptr) *length = tree.size();
    if (size <= tree.size()) return SDKUI_E_ARGUMENT;
    std::memcpy(buffer, tree.c_str(), tree.size() + 1);
    return SDKUI_OK;
  });
}

SDKUI_API int sdkui_activate(sdkui_module* module, const char* name) {
  return onRunning(module, [&](Module& m) {
    if (name == nullptr) return SDKUI_E_ARGUMENT;
    return m.activate(text(name)) ? SDKUI_OK : SDKUI_E_NOT_FOUND;
  });
}

SDKUI_API const char* sdkui_version(void) { return SDKUI_LIBRARY_VERSION; }

SDKUI_API const char* sdkui_status_text(int status) {
  switch (status) {
    case SDKUI_OK:
      return "ok";
    case SDKUI_E_ARGUMENT:
      return "a null or malformed argument";
    case SDKUI_E_NOT_STARTED:
      return "the module is not running";
    case SDKUI_E_NOT_FOUND:
      return "not found";
    case SDKUI_E_WRITE:
      return "a file could not be written";
    case SDKUI_E_STATE:
      return "not allowed now";
    case SDKUI_E_THREAD:
      return "called from another thread than the UI thread";
    default:
      return "unknown status";
  }
}

}  // extern "C"
