import QtQuick
import SdkUi

// An activity spinner of the given radius and colour, always turning.
Item {
    id: spinner

    property real radius: 10
    property color color: "white"

    implicitWidth: 2 * radius
    implicitHeight: 2 * radius

    SpinnerRing {
        anchors.fill: parent
        radius: spinner.radius
        color: spinner.color

        RotationAnimator on rotation  {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: spinner.visible
        }
    }
}
