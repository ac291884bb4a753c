/*
 * sdkui.h - the C interface of the SDK UI module for native hosts.
 *
 * A native host (an Android or iOS app, a desktop program, a test) loads the module and drives it
 * through these functions only. The module shows full-screen screens chosen by route name; every
 * text, picture path and action name comes from the host as state maps over the method channel
 * "sdkui/interop", and every tap goes back to the host as a method call on the same channel.
 *
 * Rules that hold for every function:
 * - Call everything on the UI thread, the thread that called sdkui_start. Every callback arrives on
 *   that thread too, from inside sdkui_process_events, sdkui_run, sdkui_wait_frame or a call that
 *   handles events.
 * - Texts are UTF-8 and zero-terminated.
 * - Every function returns 0 (SDKUI_OK) for success or a negative SDKUI_E_* code, which
 *   sdkui_status_text describes; only sdkui_version and sdkui_status_text return texts. A call from
 *   another thread than the UI thread does nothing and returns SDKUI_E_THREAD.
 * - Messages on the channel are bytes of the standard method-call encoding: a method call is the
 *   method name as a text value followed by one argument value; a reply is an envelope (a success
 *   byte 0 and the result value, or an error byte 1 with code, message and details).
 * - Nothing here blocks on the host: the host may answer a call of the module at once or later.
 * - The module routes the toolkit's own messages (warnings of Qt and of the views) to on_log while
 *   it runs, and gives the previous handler back when it stops; a host that keeps its own handler
 *   sets SDKUI_HOST_KEEP_MESSAGE_HANDLER in sdkui_host.flags.
 * - Functions for previews and UI tests (waiting for a frame, pictures, finding controls) are in
 *   <sdkui/sdkui_automation.h>; an app does not need them.
 */
#ifndef SDKUI_SDKUI_H
#define SDKUI_SDKUI_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#if defined(SDKUI_BUILDING)
#define SDKUI_API __declspec(dllexport)
#else
#define SDKUI_API __declspec(dllimport)
#endif
#else
#define SDKUI_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The version of this header; sdkui_version() gives the library's as "MAJOR.MINOR.PATCH". */
#define SDKUI_VERSION_MAJOR 0
#define SDKUI_VERSION_MINOR 1
#define SDKUI_VERSION_PATCH 0

/* The one channel the module speaks on. */
#define SDKUI_CHANNEL "sdkui/interop"

/* Result codes. */
#define SDKUI_OK 0
#define SDKUI_E_ARGUMENT (-1)    /* a null or malformed argument */
#define SDKUI_E_NOT_STARTED (-2) /* the module is not running */
#define SDKUI_E_NOT_FOUND (-3)   /* no such control, or no route to pop */
#define SDKUI_E_WRITE (-4)       /* a file could not be written */
#define SDKUI_E_STATE (-5)       /* the call is not allowed now (a second module, a reply twice) */
#define SDKUI_E_THREAD (-6)      /* called from another thread than the UI thread */
#define SDKUI_E_PLATFORM (-7)    /* no display platform can be opened (see sdkui_start) */

/* Phases of sdkui_pointer. */
#define SDKUI_POINTER_DOWN 0
#define SDKUI_POINTER_MOVE 1
#define SDKUI_POINTER_UP 2
#define SDKUI_POINTER_CANCEL 3

/* Keys of sdkui_key: the keys a hardware keyboard moves through and activates the controls with. */
#define SDKUI_KEY_TAB 1    /* the next control; with SDKUI_KEY_MOD_SHIFT the one before */
#define SDKUI_KEY_ENTER 2  /* activates the focused control */
#define SDKUI_KEY_SPACE 3  /* activates the focused control */
#define SDKUI_KEY_ESCAPE 4 /* closes a screen showing its close cross: the host gets "dismiss" */

/* Modifier bits of sdkui_key. */
#define SDKUI_KEY_MOD_SHIFT 1u

/* One running module. */
typedef struct sdkui_module sdkui_module;

/*
 * One pending answer to a call that the module made to the host. The host answers it exactly once
 * with sdkui_reply_send, which also releases it. A reply that is never answered stays pending; the
 * module does not wait for it. Replies still pending when the module stops are released by
 * sdkui_stop. A handle is never given twice in a process: answering one that was answered before,
 * or one of a module that has stopped, is SDKUI_E_STATE and answers no other call.
 */
typedef struct sdkui_reply sdkui_reply;

/*
 * The host's side of the module, filled by the host and copied by sdkui_start.
 * struct_size: sizeof(sdkui_host) as the host was compiled, so that the struct can grow.
 * context:     handed back unchanged to every callback.
 * on_message:  a method call of the module (an action name, "requestinitialstate", "dismiss") on
 *              `channel`, as `size` encoded bytes that stay valid only during the
 *              callback. The host answers it through `reply`, now or later.
 * on_log:      one log line of the module, without a line end. May be null: lines then go to
 *              standard error.
 * flags:       SDKUI_HOST_* bits; 0 for none. (Hosts built before this field leave it out; their
 *              struct_size says so and it counts as 0.)
 */
typedef struct sdkui_host {
  size_t struct_size;
  void* context;
  void (*on_message)(void* context, const char* channel, const uint8_t* bytes, size_t size,
                     sdkui_reply* reply);
  void (*on_log)(void* context, const char* line);
  uint32_t flags;
} sdkui_host;

/* sdkui_host.flags: leave the process's Qt message handler as it is instead of routing the
 * toolkit's messages to on_log. */
#define SDKUI_HOST_KEEP_MESSAGE_HANDLER 1u

/*
 * The display the module draws for, in logical pixels.
 * inset_*:        the safe area (status bar, notch, rounded corners, home indicator).
 * keyboard_inset: the bottom part that the on-screen keyboard covers (0 when it is hidden).
 * text_scale:     the system's text size factor, 1 for none.
 */
typedef struct sdkui_display {
  size_t struct_size;
  double width;
  double height;
  double pixel_ratio;
  double inset_left;
  double inset_top;
  double inset_right;
  double inset_bottom;
  double keyboard_inset;
  double text_scale;
} sdkui_display;

/*
 * The answer to a call that the host sent with sdkui_send: `size` bytes of an encoded reply
 * envelope, valid only during the callback. A null envelope (size 0) means that the module has no
 * handler for the call.
 */
typedef void (*sdkui_reply_fn)(void* context, const uint8_t* envelope, size_t size);

/*
 * Starts the module and shows `initial_route` (null means "debug", which shows "unknown route"),
 * and sets `*out` to it; on a failure `*out` is left as it was. Creates the toolkit's application
 * object when the process has none; that object then stays until the process ends, so that the
 * module can be started again. One module runs at a time. A `struct_size` smaller than the first
 * version of sdkui_host (up to and with on_log) is SDKUI_E_ARGUMENT.
 *
 * The application object opens the display platform that QT_QPA_PLATFORM names (on a Linux
 * desktop by default "xcb", the X server of DISPLAY). When none of the platforms named can be
 * opened (no X server answers, no plugin of that name), the module does not start: it returns
 * SDKUI_E_PLATFORM and logs one line naming each platform tried, why it failed and which are
 * installed. A host without a display, such as a test or a build machine, sets
 * QT_QPA_PLATFORM=offscreen before the start: everything works and draws, without a window.
 */
SDKUI_API int sdkui_start(const sdkui_host* host, const char* initial_route, sdkui_module** out);

/*
 * Removes every route (their screens drop their channel registrations) and releases the module.
 * It may be called from inside on_message (a host that closes the module on "dismiss"), but not
 * from inside on_log. A recording that runs (sdkui_record_start) is written first; when it cannot
 * be, the module stops all the same and SDKUI_E_WRITE is returned.
 */
SDKUI_API int sdkui_stop(sdkui_module* module);

/* Sets the display that the module draws for; the routes rebuild when it changes. A null display,
 * or one with a struct_size of 0, is SDKUI_E_ARGUMENT. */
SDKUI_API int sdkui_set_display(sdkui_module* module, const sdkui_display* display);

/*
 * The host's own pictures. The folder stands for the "assets/" prefix of an asset path:
 * "assets/images/logo.png" is looked up first as PATH/images/logo.png, then among the module's own
 * pictures, so a host picture of the same name replaces the module's. Paths with a ".." segment
 * are refused (the picture is not drawn). An absolute path names a device file and is read as it
 * is. An empty path or null clears the folder.
 */
SDKUI_API int sdkui_set_asset_folder(sdkui_module* module, const char* path);

/* Pushes the route for `name` on top; every name yields a route ("unknown route" for names the
 * module does not know). */
SDKUI_API int sdkui_push_route(sdkui_module* module, const char* name);

/* Removes the top route; the last route is never removed (SDKUI_E_NOT_FOUND). */
SDKUI_API int sdkui_pop_route(sdkui_module* module);

/*
 * The largest call the module reads: at most SDKUI_MAX_MESSAGE_BYTES bytes, holding at most
 * SDKUI_MAX_MESSAGE_VALUES values (every list, map, map key and entry counts as one).
 */
#define SDKUI_MAX_MESSAGE_BYTES (16u * 1024u * 1024u)
#define SDKUI_MAX_MESSAGE_VALUES (1024u * 1024u)

/*
 * Delivers one encoded method call to the module on `channel`. `on_reply` (may be null) receives
 * the encoded reply envelope, possibly before this function returns. A call on another channel
 * than "sdkui/interop" is answered with no envelope. Bytes that are not a method call, or a call
 * beyond the bound above, are answered with an error envelope whose code is "malformed".
 */
SDKUI_API int sdkui_send(sdkui_module* module, const char* channel, const uint8_t* call,
                         size_t size, sdkui_reply_fn on_reply, void* context);

/*
 * The host's answer to a call of the module. `envelope` null (or size 0) means "no handler for
 * this method". Releases `reply`; a second answer to the same reply is not possible.
 */
SDKUI_API int sdkui_reply_send(sdkui_reply* reply, const uint8_t* envelope, size_t size);

/*
 * One touch or mouse event at (x, y) in logical pixels; `id` tells fingers apart. The views follow
 * one finger at a time: events of another finger while one is down are ignored.
 */
SDKUI_API int sdkui_pointer(sdkui_module* module, int phase, int id, double x, double y);

/* Text committed by the keyboard into the focused field; "\b" deletes one character. */
SDKUI_API int sdkui_text_input(sdkui_module* module, const char* text);

/*
 * One key of a hardware keyboard, pressed and released: `key` is an SDKUI_KEY_* code, `modifiers`
 * the SDKUI_KEY_MOD_* bits held with it (0 for none). Tab and Shift+Tab move the focus through
 * the screen's controls in reading order (a focused control shows a ring around it), Enter and
 * Space activate the focused control as a tap would, and Escape on a screen with a close cross
 * sends "dismiss". An unknown key or modifier bit is SDKUI_E_ARGUMENT. Typed text goes through
 * sdkui_text_input instead.
 */
SDKUI_API int sdkui_key(sdkui_module* module, int key, uint32_t modifiers);

/*
 * For hosts that own their loop: handles what is pending (the module's calls reach on_message from
 * here) for at most `max_ms` milliseconds, and returns as soon as nothing is pending, so a loop
 * around it paces itself (an app calls it once a frame).
 */
SDKUI_API int sdkui_process_events(sdkui_module* module, int max_ms);

/* For hosts without a loop of their own (desktop): runs the UI loop until sdkui_quit, called from
 * a callback (for example on "dismiss"); nothing else ends it. */
SDKUI_API int sdkui_run(sdkui_module* module);
SDKUI_API int sdkui_quit(sdkui_module* module);

/*
 * Recording: the module writes down what happens in it as a scenario of the preview (the program
 * tools/preview, installed as bin/preview), so that a session in the field plays again on a
 * desktop with the same calls and pictures.
 *
 * What is written: the display and each change of it (a turn, the insets, the keyboard, the text
 * scale); every push and pop; every call the host sent, with its arguments and the reply it got,
 * which the replay checks; every call the module made (as "expect" steps) with the host's answer
 * (at once with success, without an envelope, with an error or a value, later, or never); the
 * user's taps (on a tappable control by its accessible name when no other control has that name
 * and its middle can be tapped, otherwise at the point, in percentages of the display), drags,
 * keys, typing and screen-reader actions; the pictures the host takes with sdkui_grab_png, as
 * shots named after their files; and the time between all of these, an idle time longer than
 * 2 s as 2 s. The file ends with a shot named "end" of the frame as the recording stopped, unless
 * the host took one last.
 *
 * What is never written: what the user typed, and the paths of the device's own files. A typed
 * text becomes as many "x" as it has characters (a deletion stays "\b"), and a text of the
 * module's calls that a text field holds (the e-mail of "submit") becomes its "x"s too, as the
 * replay's field will hold them. A file of the device that the host names (an absolute path or a
 * "file:" URL, such as the upgrade form's "imagepath") becomes a placeholder in the recording's
 * asset folder, "{assets}/device-picture-1.jpg", the same one wherever the path comes again. No
 * log line names a value.
 *
 * The recording's asset folder is the folder its file is in: put the host's pictures (its
 * images/ folder) and a picture of each placeholder's name there to see them in the replay.
 *
 * The file holds at most the limit that `flags` gives: SDKUI_RECORD_LIMIT_KB(n) for n kilobytes,
 * up to SDKUI_RECORD_MAX_KB, or 0 for SDKUI_RECORD_DEFAULT_KB (4 MB). Past it the oldest steps
 * go, and the file begins with the routes that were up where its first step came, each pushed
 * with the state its screen had then, so that it still plays; the routes up when the recording
 * starts begin it the same way. The recording is kept in memory and written whole when it stops
 * (sdkui_record_stop, or sdkui_stop): a temporary file beside it is written and then renamed over
 * it, so that the file is never found half written.
 *
 * sdkui_record_start returns SDKUI_E_ARGUMENT for a null or empty path, a flag it does not know
 * or a limit above the most; SDKUI_E_STATE while a recording runs; SDKUI_E_WRITE when the path's
 * folder does not exist or takes no new files, or the path is a folder. sdkui_record_stop returns
 * SDKUI_E_STATE when no recording runs, and SDKUI_E_WRITE when the file cannot be written (the
 * recording is then lost, and a log line names the file and why).
 */
#define SDKUI_RECORD_DEFAULT_KB 4096u
#define SDKUI_RECORD_MAX_KB (1024u * 1024u)
#define SDKUI_RECORD_LIMIT_KB(kb) ((unsigned)(kb) << 8)
SDKUI_API int sdkui_record_start(sdkui_module* module, const char* path, unsigned flags);
SDKUI_API int sdkui_record_stop(sdkui_module* module);

/* The library's version, "MAJOR.MINOR.PATCH"; callable at any time, from any thread. */
SDKUI_API const char* sdkui_version(void);

/* A short English text for a status code ("ok", "not started", ...); "unknown status" for codes
 * that are none of these. Callable at any time, from any thread. */
SDKUI_API const char* sdkui_status_text(int status);

#ifdef __cplusplus
}
#endif

#endif /* SDKUI_SDKUI_H */
