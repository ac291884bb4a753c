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
    Accessible.onPressAction: if (look.actsOnTap)
        button.tap()

    ButtonLook {
        id: look

        primary: button.primary
        error: button.error
        issue: button.issue
        disabled: button.disabled
        loading: button.loading
        pressed: detector.pressed
        tiny: C.tiny
    }

    Rectangle {
        anchors.fill: parent
        radius: look.cornerRadius
        color: look.fill
        border.width: look.borderWidth
        border.color: look.border
    }

    ActivitySpinner {
        id: spinner

        anchors.centerIn: parent
        visible: button.loading
        radius: look.spinnerRadius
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
            font.pixelSize: look.titleStyle.pixelSize
            font.weight: look.titleStyle.weight
            lineHeightMode: Text.FixedHeight
            lineHeight: look.titleStyle.lineHeight
        }

        Text {
            id: subtitleText

            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: button.subtitle !== ""
            text: button.subtitle
            color: look.text
            elide: Text.ElideRight
            font.pixelSize: look.subtitleStyle.pixelSize
            font.weight: look.subtitleStyle.weight
        }
    }

    // A loading button has no tap detector: no press feedback and no tap.
    TapHandler {
        id: detector

        enabled: look.detectsTaps
        gesturePolicy: TapHandler.DragThreshold
        // A finger held down for long still taps when it is lifted.
        longPressThreshold: 100000
        onTapped: if (look.actsOnTap)
            button.tap()
    }
}
