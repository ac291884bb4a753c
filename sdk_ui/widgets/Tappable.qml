import QtQuick
import SdkUi

// Makes its content tappable, with the press feedback of every control of the module: a finger
// down on it marks it pressed, and a completed tap emits `tap`. A press that turns into a scroll
// of a surrounding Flickable, or a finger that moves off, cancels the tap. The content dims while
// pressed unless the control shows its press in its own way (a Button lowers its fill).
// Tab and Shift+Tab reach it in reading order; it then shows the focus ring, and Enter, Space and
// a screen reader's double tap act as a tap.
TapTarget {
    id: tappable

    // What a screen reader announces; empty when the content has no text of its own.
    property string text: ""
    // Whether presses are followed at all, and whether a completed tap emits `tap`.
    property bool detects: true
    property bool acts: true
    property real pressedOpacity: Look.pressedOpacity
    // The corner radius of the control's shape, which the focus ring follows.
    property real cornerRadius: 0
    readonly property alias pressed: detector.pressed
    default property alias content: holder.data

    signal tap

    // qmllint disable type
    // (Qt 6.4's qmllint has no type for the rect of childrenRect; the binding is sound.)
    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    // qmllint enable type

    activeFocusOnTab: detects && !disabled
    Accessible.role: Accessible.Button
    Accessible.name: T.read(text)
    onActivated: if (tappable.acts)
        tappable.tap()

    Item {
        id: holder

        anchors.fill: parent
        opacity: detector.pressed ? tappable.pressedOpacity : 1
    }

    FocusRing {
        control: tappable
        controlRadius: tappable.cornerRadius
    }

    // The press stops here: controls beneath this one (a button scrolled under the close cross)
    // never see it. A surrounding Flickable still takes the finger over once it moves, as it
    // takes it from any control.
    MouseArea {
        anchors.fill: parent
        enabled: tappable.detects

        TapDetector {
            id: detector

            enabled: tappable.detects
            onTapped: if (tappable.acts)
                tappable.tap()
        }
    }
}
