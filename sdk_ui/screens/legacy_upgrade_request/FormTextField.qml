import QtQuick
import SdkUi

// A one-line text field of the form, with the e-mail keyboard: a rounded frame in `frameColor`
// over half-transparent black, the typed text in white at the display's text size, and `hint`
// while it is empty. Screen readers know it by `name`, the heading of its section, and read its
// hint and its section's error after it; Tab reaches it, and it shows the focus ring.
Rectangle {
    id: field

    property string name
    property string hint
    property string errorText
    property color frameColor
    readonly property alias text: input.text

    implicitHeight: input.height
    radius: LegacyUpgradeLook.fieldRadius
    color: LegacyUpgradeLook.fieldFill
    border.width: LegacyUpgradeLook.fieldFrame
    border.color: frameColor

    StyledText {
        x: LegacyUpgradeLook.fieldPadding
        y: LegacyUpgradeLook.fieldPadding
        width: parent.width - 2 * LegacyUpgradeLook.fieldPadding
        visible: input.text === "" && input.preeditText === ""
        textStyle: T.body
        words: field.hint
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.ignored: true
    }

    TextInput {
        id: input

        width: parent.width
        height: T.body.lineHeightAt(Display.textScale) + 2 * padding
        padding: LegacyUpgradeLook.fieldPadding
        verticalAlignment: TextInput.AlignVCenter
        color: "white"
        selectionColor: LegacyUpgradeLook.amber
        selectedTextColor: "black"
        font.pixelSize: T.body.pixelSizeAt(Display.textScale)
        activeFocusOnTab: true
        // qmllint disable property type
        // (Qt 6.4's qmltypes lack the input method hints; the binding is sound.)
        inputMethodHints: Qt.ImhEmailCharactersOnly
        // qmllint enable property type
        selectByMouse: true
        clip: true
        Accessible.role: Accessible.EditableText
        Accessible.name: field.name
        Accessible.description: LegacyUpgradeLook.fieldDescription(field.hint, field.errorText)
    }

    // A bound that never splits a character of two UTF-16 units, which maximumLength does.
    TextLimit {
        field: input
        maximumLength: LegacyUpgradeLook.lineFieldLength
    }

    FocusRing {
        control: input
        controlRadius: field.radius
    }
}
