// The C interface for native hosts (sdkui/sdkui.h): short shims over the running Module. Each
// checks that its module is the running one and its arguments, and keeps exceptions from crossing
// into the host: a failure inside is logged and reported as SDKUI_E_STATE.
#include <sdkui/method_codec.h>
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

#include "bridge/utf8_text.h"
#include "shell/module.h"
#include "shell/platform_check.h"
#include "widgets/display_metrics.h"

// Carries each C call over to the one running Module and turns its result into a status. Most
// calls go through onRunning, which compares the handle, then checks the thread, then runs the
// body under guarded. Three differ: sdkui_start has no module yet, sdkui_stop takes back the
// ownership that start gave the host, and sdkui_reply_send gets no handle and looks the running
// module up. The struct adds nothing to Module; it gives the handle of the C header a complete
// type that converts to it.
struct sdkui_module final : sdkui::Module {
  using Module::Module;
};

// The header tells hosts the codec's bounds.
static_assert(SDKUI_MAX_MESSAGE_BYTES == sdkui::kMaxMessageBytes);
static_assert(SDKUI_MAX_MESSAGE_VALUES == sdkui::kMaxMessageValues);

namespace {

using sdkui::Module;

void logFailure(const Module& module, const char* what) {
  module.log(std::string(sdkui::kLogName) + ": " + what);
}

// Returns the body's status, or SDKUI_E_STATE for whatever it throws. The second handler catches
// what does not derive from std::exception, which would otherwise pass into C code.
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
  // The handle is compared before it is followed. One kept from a stopped module may point at
  // freed memory, and here it is refused without being read.
  if (module == nullptr || module != Module::running()) return SDKUI_E_NOT_STARTED;
  // This reads the module, so it has to come after the comparison has shown that the handle is the
  // running one.
  if (!module->onUiThread()) return SDKUI_E_THREAD;
  return guarded(*module, [&] { return body(*module); });
}

sdkui::DisplayMetrics metricsOf(const sdkui_display& given) {
  // A host compiled against an older, shorter struct leaves the later fields at their defaults.
  const sdkui::DisplayMetrics defaults;
  // The initializers follow the order of the struct's fields. A field added to sdkui_display needs
  // its default here and its place in the result below.
  sdkui_display display{sizeof(sdkui_display), defaults.width,       defaults.height,
                        defaults.pixelRatio,   defaults.insetLeft,   defaults.insetTop,
                        defaults.insetRight,   defaults.insetBottom, defaults.keyboardInset,
                        defaults.textScale};
  // Copies no more than the host's struct holds and no more than this one can take. With a
  // struct_size that ends before pixel_ratio, width and height are the host's and the pixel ratio
  // on stays at the defaults; a longer struct from a newer host is cut.
  std::memcpy(&display, &given, std::min(given.struct_size, sizeof display));
  return {display.width,        display.height,         display.pixel_ratio,
          display.inset_left,   display.inset_top,      display.inset_right,
          display.inset_bottom, display.keyboard_inset, display.text_scale};
}

// A module that did not start has no log of its own: the line goes to the host's callback.
void logStartFailure(const sdkui_host& host, const char* what) {
  const std::string line = std::string(sdkui::kLogName) + ": " + what;
  // The callback is optional, so a host without one finds the reason on standard error.
  if (host.on_log != nullptr) {
    host.on_log(host.context, line.c_str());
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

// A text with its terminating zero into `buffer` when it holds them; `*length` gets its length.
// A null buffer is taken with a size of 0 alone, to learn the length.
int writeText(const std::string& text, char* buffer, size_t size, size_t* length) {
  // A null buffer of size 0 passes here, gets the length and then fails the size check below. A
  // host that asks for the length must therefore expect SDKUI_E_ARGUMENT.
  if (buffer == nullptr && size != 0) return SDKUI_E_ARGUMENT;
  // Set before the size check, so that a refused call still tells how much room is needed.
  if (length != nullptr) *length = text.size();
  // Equality is refused as well, since the zero needs a byte of its own: a text of 21 bytes needs
  // a buffer of 22. Nothing is written to a buffer that is too small.
  if (size <= text.size()) return SDKUI_E_ARGUMENT;
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return SDKUI_OK;
}

// The struct as the first hosts were built with it, up to and with on_log; a shorter one holds no
// callbacks and is no host.
constexpr size_t kFirstHostSize = offsetof(sdkui_host, flags);

// Null gives a null QString, so callers that must tell null from empty check the pointer first.
QString text(const char* utf8) { return utf8 != nullptr ? QString::fromUtf8(utf8) : QString(); }

}  // namespace

extern "C" {

// On success the host owns the module until it passes it to sdkui_stop. A null initial_route
// starts the route "debug".
SDKUI_API int sdkui_start(const sdkui_host* host, const char* initial_route, sdkui_module** out) {
  // The size is checked before the copy, so the fields of the first version, on_log among them,
  // are known to be there.
  if (host == nullptr || out == nullptr || host->struct_size < kFirstHostSize) {
    return SDKUI_E_ARGUMENT;
  }
  // This stands ahead of building anything, so a second start does not disturb the running module.
  if (Module::running() != nullptr) return SDKUI_E_STATE;
  sdkui_host copy{};
  // The copy starts zeroed, so fields beyond the host's size read as zero, and a longer struct is
  // cut to the fields known here.
  std::memcpy(&copy, host, std::min(host->struct_size, sizeof copy));
  // The copy is whole whatever the host passed, so its size now says that all fields may be read.
  copy.struct_size = sizeof copy;
  // The module is handed out only once it is whole; a failure leaves *out as it was.
  try {
    *out = std::make_unique<sdkui_module>(copy, initial_route != nullptr ? initial_route : "debug")
               .release();
    return SDKUI_OK;
  } catch (const sdkui::PlatformUnusable& e) {
    // Handled apart from other exceptions so that the host gets a status that tells it the display
    // platform is the trouble.
    logStartFailure(copy, e.what());
    return SDKUI_E_PLATFORM;
  } catch (const std::exception& e) {
    logStartFailure(copy, e.what());
  } catch (...) {
  }
  // Reached from the last two handlers; the success and platform paths have returned.
  return SDKUI_E_STATE;
}

SDKUI_API int sdkui_stop(sdkui_module* module) {
  if (module == nullptr || module != Module::running()) return SDKUI_E_NOT_STARTED;
  if (!module->onUiThread()) return SDKUI_E_THREAD;
  // From here on the module is destroyed on every way out, and the handle must not be used again,
  // whatever the status.
  std::unique_ptr<sdkui_module> owned(module);
  // A recording is written before the routes go; the module stops whether it could be or not.
  if (!owned->recording()) return SDKUI_OK;
  // The status is worked out while the module still lives; `owned` destroys it afterwards. A
  // failed write is thus reported for a module that is already gone when the host reads the
  // status.
  return guarded(*owned, [&] { return owned->stopRecording(); });
}

SDKUI_API int sdkui_record_start(sdkui_module* module, const char* path, unsigned flags) {
  return onRunning(module, [&](Module& m) {
    if (path == nullptr || *path == '\0') return SDKUI_E_ARGUMENT;
    // The low bits are no flags yet; the limit is at most SDKUI_RECORD_MAX_KB.
    if ((flags & 0xFFu) != 0) return SDKUI_E_ARGUMENT;
    // The limit in kilobytes sits above the low eight bits: flags of 0x6400 give 100, which become
    // 102400 bytes below. A limit of 0 stands for the default.
    size_t kilobytes = flags >> 8;
    if (kilobytes == 0) kilobytes = SDKUI_RECORD_DEFAULT_KB;
    // Checked before the multiplication, which keeps the number of bytes bounded.
    if (kilobytes > SDKUI_RECORD_MAX_KB) return SDKUI_E_ARGUMENT;
    return m.startRecording(text(path), kilobytes * 1024);
  });
}

SDKUI_API int sdkui_record_stop(sdkui_module* module) {
  return onRunning(module, [](Module& m) { return m.stopRecording(); });
}

SDKUI_API int sdkui_set_display(sdkui_module* module, const sdkui_display* display) {
  return onRunning(module, [&](Module& m) {
    // A size of 0 would copy no field and put the whole display back to the defaults.
    if (display == nullptr || display->struct_size == 0) return SDKUI_E_ARGUMENT;
    m.setDisplay(metricsOf(*display));
    return SDKUI_OK;
  });
}

// A null path is no error: it arrives as an empty folder name.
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
    // A call on another channel is no failure of the host's: it gets an empty reply at once and
    // SDKUI_OK, without the module seeing it.
    if (std::strcmp(channel, SDKUI_CHANNEL) != 0) {
      if (on_reply != nullptr) on_reply(context, nullptr, 0);
      return SDKUI_OK;
    }
    // The reply is a local of this call, so its bytes are valid during the callback and a host
    // that wants them later must copy them.
    const sdkui::Bytes reply = m.receive({call, size});
    if (on_reply != nullptr)
      on_reply(context, reply.empty() ? nullptr : reply.data(), reply.size());
    return SDKUI_OK;
  });
}

// The arguments are checked first, so a null reply gives SDKUI_E_ARGUMENT even when no module
// runs. An envelope of null and size 0 is a valid, empty answer.
SDKUI_API int sdkui_reply_send(sdkui_reply* reply, const uint8_t* envelope, size_t size) {
  if (reply == nullptr || (envelope == nullptr && size != 0)) return SDKUI_E_ARGUMENT;
  Module* module = Module::running();
  if (module == nullptr) return SDKUI_E_NOT_STARTED;
  if (!module->onUiThread()) return SDKUI_E_THREAD;
  return guarded(*module, [&] {
    // The module decides whether the handle still awaits an answer; a second answer to the same
    // one comes back as SDKUI_E_STATE.
    return module->answer(reply, {envelope, envelope == nullptr ? 0 : size}) ? SDKUI_OK
                                                                             : SDKUI_E_STATE;
  });
}

SDKUI_API int sdkui_pointer(sdkui_module* module, int phase, int id, double x, double y) {
  return onRunning(module, [&](Module& m) {
    // The range test needs the phases numbered without gaps, from down to cancel. NaN and
    // infinities are stopped here, before they can reach positions and hit tests.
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

SDKUI_API int sdkui_set_input_time(sdkui_module* module, int64_t ms) {
  return onRunning(module, [&](Module& m) {
    // Zero is a time like others; a negative value hands the module no time at all, which takes
    // back one set earlier.
    m.setInputTime(ms < 0 ? std::nullopt : std::optional<uint64_t>(static_cast<uint64_t>(ms)));
    return SDKUI_OK;
  });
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
    // The status is the module's own, so a picture that is too large and a file that cannot be
    // written stay apart.
    return m.grabPng(text(path));
  });
}

// Each of the four outputs may be null, and none is touched unless the item is found.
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

SDKUI_API int sdkui_press_reaches(sdkui_module* module, const char* name, double x, double y,
                                  char* taken_by, size_t size) {
  return onRunning(module, [&](Module& m) {
    if (name == nullptr || (taken_by == nullptr && size != 0) || !std::isfinite(x) ||
        !std::isfinite(y)) {
      return SDKUI_E_ARGUMENT;
    }
    QString other;
    const int status = m.pressReaches(text(name), x, y, other);
    // With a size of 0 the buffer may be null and size - 1 would wrap around. Otherwise the buffer
    // is written whatever the status, and is empty when no name was given.
    if (size > 0) {
      // As much of the name as fits, cut at a character's start.
      const QByteArray bytes = other.toUtf8();
      // One byte is kept for the zero. With a size of 8, "abcdefé" takes 8 bytes in UTF-8 and has
      // room for 7, so "abcdef" is written, not half of the last letter.
      const std::string_view cut = sdkui::utf8Prefix(
          std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), size - 1);
      std::memcpy(taken_by, cut.data(), cut.size());
      taken_by[cut.size()] = '\0';
    }
    return status;
  });
}

// The text is made anew on each call. A length asked for earlier fits as long as the window has
// not changed in between, so a host should be ready to ask again.
SDKUI_API int sdkui_accessibility_tree(sdkui_module* module, char* buffer, size_t size,
                                       size_t* length) {
  return onRunning(
      module, [&](Module& m) { return writeText(m.accessibilityTree(), buffer, size, length); });
}

SDKUI_API int sdkui_cut_texts(sdkui_module* module, char* buffer, size_t size, size_t* length) {
  return onRunning(module,
                   [&](Module& m) { return writeText(m.cutTexts(), buffer, size, length); });
}

SDKUI_API int sdkui_activate(sdkui_module* module, const char* name) {
  return onRunning(module, [&](Module& m) {
    if (name == nullptr) return SDKUI_E_ARGUMENT;
    return m.activate(text(name)) ? SDKUI_OK : SDKUI_E_NOT_FOUND;
  });
}

// Needs neither a module nor its thread, and so works before the first start.
SDKUI_API const char* sdkui_version(void) { return SDKUI_LIBRARY_VERSION; }

// Returns string literals, which the host must not free. Codes it does not know get a text too,
// never null.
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
    case SDKUI_E_PLATFORM:
      return "no display platform can be opened (the log says which were tried); "
             "QT_QPA_PLATFORM=offscreen runs without a display";
    default:
      return "unknown status";
  }
}

}  // extern "C"
