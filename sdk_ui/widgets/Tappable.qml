import QtQuick
import SdkUi

// Makes its content tappable: the content dims while a finger is on it, and a completed tap
// emits `tap`. A press that turns into a scroll of a surrounding Flickable, or a finger that
// moves off, cancels the tap.
Item {
    id: tappable

    // What a screen reader announces; empty when the content has no text of its own.
    property string text: ""
    readonly property alias pressed: detector.pressed
    default property alias content: holder.data

    signal tap

    // qmllint disable type
    // (Qt 6.4's qmllint has no type for the rect of childrenRect; the binding is sound.)
    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    // qmllint enable type

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: tappable.tap()

    Item {
        id: holder

        anchors.fill: parent
        opacity: detector.pressed ? Look.pressedOpacity : 1
    }

    TapHandler {
        id: detector

        gesturePolicy: TapHandler.DragThreshold
        // A finger held down for long still taps when it is lifted.
        longPressThreshold: 100000
        onTapped: tappable.tap()
    }
}
