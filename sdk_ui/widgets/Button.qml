import QtQuick
import SdkUi

// The module's push button: a rounded box with a title, an optional subtitle, five style flags
// and press feedback on the fill. It takes the full width its column offers.
Tappable {
    id: button

    property string title
    property string subtitle
    property bool primary: false
    property bool error: false
    property bool issue: false
    property bool loading: false
    property bool disabled: false

    text: title
    detects: look.detectsTaps
    acts: look.actsOnTap
    // The press shows on the fill, not as a dimmed content.
    pressedOpacity: 1
    AlignedColumn.fillWidth: true
    implicitWidth: 2 * look.padding + (loading ? spinner.implicitWidth : label.naturalWidth)
    implicitHeight: look.height

    ButtonLook {
        id: look

        primary: button.primary
        error: button.error
        issue: button.issue
        disabled: button.disabled
        loading: button.loading
        pressed: button.pressed
        tiny: C.tiny
    }

    Rectangle {
        width: button.width
        height: button.height
        radius: look.cornerRadius
        color: look.fill
        border.width: look.borderWidth
        border.color: look.border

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

            StyledText {
                id: titleText

                width: parent.width
                textStyle: look.titleStyle
                color: look.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                text: button.title
                Accessible.ignored: true
            }

            StyledText {
                id: subtitleText

                width: parent.width
                textStyle: look.subtitleStyle
                color: look.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                visible: button.subtitle !== ""
                text: button.subtitle
            }
        }
    }
}
