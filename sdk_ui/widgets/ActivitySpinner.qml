import QtQuick
import SdkUi

// An activity spinner of the given radius and colour, always turning. Screen readers announce it
// as busy, with `text`: what the host is working on (the status or loading text beside it, or the
// label of the control it stands in for).
Item {
    id: spinner

    property real radius: 10
    property color color: "white"
    property string text: ""

    implicitWidth: 2 * radius
    implicitHeight: 2 * radius

    SpinnerRing {
        anchors.fill: parent
        radius: spinner.radius
        color: spinner.color
        Accessible.role: Accessible.ProgressBar
        Accessible.name: T.read(spinner.text)
        turning: spinner.visible
    }
}
