import QtQuick
import SdkUi

// The taps of every control of the module: a finger down and up without moving further than the
// drag threshold taps, and a finger held down for long still taps when it is lifted (no hold a
// person makes reaches the long-press threshold).
TapHandler {
    gesturePolicy: TapHandler.DragThreshold
    longPressThreshold: Look.longPressThreshold
}
