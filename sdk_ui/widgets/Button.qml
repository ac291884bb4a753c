import QtQuick
import SdkUi

// The module's push button: a rounded box with a title, an optional subtitle, five style flags
// and press feedback on the fill. It takes the full width its column offers.
Item {
    id: button

    property string title
    property string subtitle
    property bool primary: false
    property bool error: false
    property bool issue: false
    property bool loading: false
    property bool disabled: false
    readonly property bool pressed: detector.pressed

    signal tap

    AlignedColumn.fillWidth: true
    implicitWidth: 2 * look.padding + (loading ? spinner.implicitWidth : label.naturalWidth)
    implicitHeight: look.height

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: if (!button.loading && !button.disabled)
        button.tap()

    ButtonLook {
        id: look

        primary: button.primary
        error: button.error
        issue: button.issue
        disabled: button.disabled
        pressed: detector.pressed
        tiny: C.tiny
    }

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: look.fill
        border.width: 1
        border.color: look.border
    }

    ActivitySpinner {
        id: spinner

        anchors.centerIn: parent
        visible: button.loading
        radius: 10
        color: look.text
    }

    Column {
        id: label

        readonly property real naturalWidth: Math.max(titleText.implicitWidth, subtitleText.implicitWidth)

        anchors.centerIn: parent
        width: parent.width - 2 * look.padding
        visible: !button.loading

        Text {
            id: titleText

            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: button.title
            color: look.text
            elide: Text.ElideRight
            font.pixelSize: 12
            font.weight: 800
            lineHeightMode: Text.FixedHeight
            lineHeight: 12 * 1.432
        }

        Text {
            id: subtitleText

            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: button.subtitle !== ""
            text: button.subtitle
            color: look.text
            elide: Text.ElideRight
            font.pixelSize: 14
            font.weight: 400
        }
    }

    // A loading button has no tap detector: no press feedback and no tap.
    TapHandler {
        id: detector

        enabled: !button.loading
        gesturePolicy: TapHandler.DragThreshold
        // A finger held down for long still taps when it is lifted.
        longPressThreshold: 100000
        onTapped: if (!button.disabled)
            button.tap()
    }
}
