import QtQuick
import SdkUi

// The module's push button: a rounded box with a title, an optional subtitle, five style flags
// and press feedback on the fill. It takes the full width its column offers. Above text scale 1
// the title and the subtitle wrap and the box grows to hold them. A disabled button (the flag of
// TapTarget) is announced as such and left out of the keyboard's focus chain.
Tappable {
    id: button

    property string title
    property string subtitle
    property bool primary: false
    property bool error: false
    property bool issue: false
    property bool loading: false

    text: title
    Accessible.description: subtitle
    detects: look.detectsTaps
    acts: look.actsOnTap
    busy: loading
    cornerRadius: look.cornerRadius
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
        textScale: Display.textScale
        labelHeight: label.implicitHeight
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
                wrapMode: look.labelWraps ? Text.Wrap : Text.NoWrap
                elide: look.labelWraps ? Text.ElideNone : Text.ElideRight
                words: button.title
                Accessible.ignored: true
            }

            StyledText {
                id: subtitleText

                width: parent.width
                textStyle: look.subtitleStyle
                color: look.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: look.labelWraps ? Text.Wrap : Text.NoWrap
                elide: look.labelWraps ? Text.ElideNone : Text.ElideRight
                visible: button.subtitle !== ""
                words: button.subtitle
                Accessible.ignored: true
            }
        }
    }
}
