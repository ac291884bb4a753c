import QtQuick
import SdkUi

// The ring around a control while it has the keyboard's focus, just outside the control's edges.
// It fills the item it is placed in and takes no input.
Rectangle {
    property real controlRadius: 0

    anchors.fill: parent
    anchors.margins: -(Look.focusRingGap + Look.focusRingWidth)
    radius: Look.focusRingRadius(controlRadius)
    color: "transparent"
    border.width: Look.focusRingWidth
    border.color: Look.focusRingColor
    Accessible.ignored: true
}
