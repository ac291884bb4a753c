import QtQuick
import SdkUi

// The square of an agreement line: a frame in `frameColor`, and a white tick mark inside while
// `ticked`. It only shows the tick; the line that holds it decides what a tap does.
Rectangle {
    property bool ticked: false
    property color frameColor: "white"

    implicitWidth: Look.tickBoxSide
    implicitHeight: Look.tickBoxSide
    color: "transparent"
    border.width: Look.tickBoxFrame
    border.color: frameColor
    Accessible.ignored: true

    Text {
        anchors.centerIn: parent
        visible: parent.ticked
        text: "\u2713"
        color: "white"
        font.pixelSize: Look.tickMarkSize
        Accessible.ignored: true
    }
}
