import QtQuick
import SdkUi

// Keeps its content inside the display's safe area, and on every side at least the minimum
// margin. Its children are placed against the inner area; its implicit size is its first child's
// plus the margins.
Item {
    id: safe

    default property alias content: inner.data
    readonly property Item child: inner.children.length > 0 ? inner.children[0] : null
    readonly property alias margins: look

    implicitWidth: (child ? child.implicitWidth : 0) + look.left + look.right
    implicitHeight: (child ? child.implicitHeight : 0) + look.top + look.bottom

    SafeLook {
        id: look

        insetLeft: Display.insetLeft
        insetTop: Display.insetTop
        insetRight: Display.insetRight
        insetBottom: Display.insetBottom
        tiny: C.tiny
    }

    Item {
        id: inner

        anchors.fill: parent
        anchors.leftMargin: look.left
        anchors.topMargin: look.top
        anchors.rightMargin: look.right
        anchors.bottomMargin: look.bottom
    }
}
