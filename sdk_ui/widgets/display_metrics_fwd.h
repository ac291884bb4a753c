// The display as the host gives it (widgets/display_metrics.h), named for headers that only pass
// it on by reference.
#ifndef SDK_UI_WIDGETS_DISPLAY_METRICS_FWD_H
#define SDK_UI_WIDGETS_DISPLAY_METRICS_FWD_H

namespace sdkui {

namespace host {
struct Display;
}  // namespace host

// The binding's plain struct, which the C interface's sdkui_display is read into.
using DisplayMetrics = host::Display;

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_DISPLAY_METRICS_FWD_H
