/*
 * sdkui_automation.h - functions for previews and UI tests of the SDK UI module: waiting for a
 * drawn frame, writing it as a picture, finding a control by its accessible name, reading the
 * accessibility tree and acting on it as a screen reader does. An app does not need them. The rules
 * of <sdkui/sdkui.h> hold here too.
 */
#ifndef SDKUI_SDKUI_AUTOMATION_H
#define SDKUI_SDKUI_AUTOMATION_H

#include <sdkui/sdkui.h>

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Handles events until the next frame has been drawn, or `max_ms` has passed (SDKUI_E_STATE). The
 * module asks for that frame, so one comes even when nothing on screen has changed.
 */
SDKUI_API int sdkui_wait_frame(sdkui_module* module, int max_ms);

/*
 * Pictures are decoded off the UI thread and appear once they are in; until then a screen shows
 * the picture it had, or none. Handles events until no picture is being read, or `max_ms` has
 * passed (SDKUI_E_STATE).
 */
SDKUI_API int sdkui_wait_pictures(sdkui_module* module, int max_ms);

/*
 * Writes the frame as it now stands to a PNG file, at the display's pixel ratio, once the pictures
 * being read are in (for up to 5 s). SDKUI_E_ARGUMENT when the picture would be more than 16384
 * pixels on a side.
 */
SDKUI_API int sdkui_grab_png(sdkui_module* module, const char* path);

/*
 * Finds the topmost visible control or text whose accessible name is `name` (texts are named by
 * their own words; anything drawn at an opacity above 0 counts as visible) and gives its bounds in
 * logical pixels (any of the out pointers may be null). SDKUI_E_NOT_FOUND when there is none, and
 * for an empty name.
 */
SDKUI_API int sdkui_find(sdkui_module* module, const char* name, double* x, double* y, double* w,
                         double* h);

/*
 * Whether a press at (x, y), in logical pixels, reaches the topmost visible control or text named
 * `name` (the one sdkui_find finds), as a tap there would: SDKUI_OK when it does, and when nothing
 * there takes a press (a greyed control); SDKUI_E_NOT_FOUND when nothing visible has that name;
 * SDKUI_E_STATE when the point lies outside the window or another control lies over it and takes
 * the press (a button scrolled under the close cross). `taken_by` (may be null with `size` 0) then
 * gets as much of that control's accessible name as fits in `size` bytes, zero-terminated, and
 * an empty text otherwise.
 */
SDKUI_API int sdkui_press_reaches(sdkui_module* module, const char* name, double x, double y,
                                  char* taken_by, size_t size);

/*
 * The accessibility tree of the frame as a screen reader reads it: one line per node, in reading
 * order, each ending in "\n":
 *   ROLE "NAME" [STATES]
 * ROLE is one lower-case word ("button", "checkbox", "link", "heading", "text", "progressbar",
 * "image", "textfield", or "roleN" for Qt's role number N). NAME is the node's accessible name
 * with '"' and '\\' escaped by a backslash and line breaks written as \n. STATES, in brackets and
 * only when there are any, are words separated by blanks, in this order: "checked" or "unchecked"
 * (check boxes), "selected", "disabled", "focused", "busy" (a spinner while the host works).
 * Hidden nodes, decorative pictures and containers without a name are left out.
 * The text and its terminating zero are written to `buffer` when `size` holds them; `*length`
 * (may be null) gets the text's length in bytes without the zero. With a buffer too small (or
 * null with size 0, to ask for the length) nothing is written and SDKUI_E_ARGUMENT is returned
 * with `*length` set, so the host can call again with length + 1 bytes.
 */
SDKUI_API int sdkui_accessibility_tree(sdkui_module* module, char* buffer, size_t size,
                                       size_t* length);

/*
 * The texts of the frame that do not show whole, one line per text in the order they are drawn,
 * each ending in "\n":
 *   elided "WORDS"   the text ends in an ellipsis, or lost lines to its line limit
 *   cut "WORDS"      the text reaches beyond the box that clips it, or beyond the window where no
 *                    scrolling view holds it (scrolling shows a text below the fold)
 * WORDS are the text's accessible name, quoted as in sdkui_accessibility_tree. An empty text when
 * every text shows whole. `buffer`, `size` and `length` work as for sdkui_accessibility_tree.
 */
SDKUI_API int sdkui_cut_texts(sdkui_module* module, char* buffer, size_t size, size_t* length);

/*
 * Activates the topmost visible node whose accessible name is `name` as a screen reader's double
 * tap does: through its accessibility action (press, or toggle for a node without press), not
 * through the pointer. A disabled control takes the action and does nothing, as on screen.
 * SDKUI_E_NOT_FOUND when no visible node has that name or it has no action.
 */
SDKUI_API int sdkui_activate(sdkui_module* module, const char* name);

/*
 * Stamps the input that follows (sdkui_pointer, sdkui_key, the deletions of sdkui_text_input)
 * with `ms`, a time in milliseconds of the host's own clock, until the next call. The module tells
 * a tap from a long press and a flick from a slow drag by these times: a host that plays input on
 * a clock of its own (a preview that moves the animations on by a scenario's time rather than the
 * wall clock) gives that clock's time before each event, so a drag keeps its speed however fast
 * the events are delivered. Times must not go back. A negative `ms` returns to the module's own
 * steady clock, which it uses until told otherwise.
 */
SDKUI_API int sdkui_set_input_time(sdkui_module* module, int64_t ms);

#ifdef __cplusplus
}
#endif

#endif /* SDKUI_SDKUI_AUTOMATION_H */
