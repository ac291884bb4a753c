import QtQuick
import SdkUi

// The ring around a control while the keyboard has given it the focus (Tab or Shift+Tab), just
// outside the control's edges; a focus that a tap gave shows none. It fills the item it is placed
// in and takes no input.
Rectangle {
    id: ring

    // The control whose focus it shows.
    required property Item control
    property real controlRadius: 0

    anchors.fill: parent
    anchors.margins: -(Look.focusRingGap + Look.focusRingWidth)
    visible: focus.shown
    radius: Look.focusRingRadius(controlRadius)
    color: "transparent"
    border.width: Look.focusRingWidth
    border.color: Look.focusRingColor
    Accessible.ignored: true

    FocusVisible {
        id: focus

        control: ring.control
    }
}
