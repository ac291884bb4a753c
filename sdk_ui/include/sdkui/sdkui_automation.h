/*
 * sdkui_automation.h - functions for previews and UI tests of the SDK UI module: waiting for a
 * drawn frame, writing it as a picture, finding a control by its accessible name. An app does not
 * need them. The rules of <sdkui/sdkui.h> hold here too.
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
 * Writes the frame as it now stands to a PNG file, at the display's pixel ratio. SDKUI_E_ARGUMENT
 * when the picture would be more than 16384 pixels on a side.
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

#ifdef __cplusplus
}
#endif

#endif /* SDKUI_SDKUI_AUTOMATION_H */
