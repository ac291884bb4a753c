import QtQuick
import SdkUi

// The form's field for further details: like a one-line field, but its text wraps and the field
// grows with it up to eight lines, then scrolls to keep the cursor in view. The ordinary keyboard.
// Tab moves on to the next control rather than typing a tab.
Rectangle {
    id: field

    property string name
    property string hint
    property string errorText
    property color frameColor
    readonly property alias text: edit.text

    implicitHeight: scroller.height + 2 * LegacyUpgradeLook.fieldPadding
    radius: LegacyUpgradeLook.fieldRadius
    color: LegacyUpgradeLook.fieldFill
    border.width: LegacyUpgradeLook.fieldFrame
    border.color: frameColor

    StyledText {
        x: LegacyUpgradeLook.fieldPadding
        y: LegacyUpgradeLook.fieldPadding
        width: parent.width - 2 * LegacyUpgradeLook.fieldPadding
        visible: edit.text === "" && edit.preeditText === ""
        textStyle: T.body
        words: field.hint
        Accessible.ignored: true
    }

    Flickable {
        id: scroller

        x: LegacyUpgradeLook.fieldPadding
        y: LegacyUpgradeLook.fieldPadding
        width: parent.width - 2 * LegacyUpgradeLook.fieldPadding
        // Every line of the plain text is as high as the first.
        height: Math.min(edit.contentHeight, LegacyUpgradeLook.detailsLines * edit.contentHeight / Math.max(1, edit.lineCount))
        contentWidth: width
        contentHeight: edit.contentHeight
        flickableDirection: Flickable.VerticalFlick
        interactive: contentHeight > height
        clip: true

        TextEdit {
            id: edit

            width: scroller.width
            color: "white"
            selectionColor: LegacyUpgradeLook.amber
            selectedTextColor: "black"
            font.pixelSize: T.body.pixelSizeAt(Display.textScale)
            activeFocusOnTab: true
            // Tab and Shift+Tab move on, as in the one-line fields, instead of typing a tab; the
            // next control's focus is the keyboard's, so it shows its ring.
            // qmllint disable property type
            // (Qt 6.4's qmltypes lack the focus reasons; the calls are sound.)
            Keys.onTabPressed: edit.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: edit.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
            // qmllint enable property type
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            selectByMouse: true
            Accessible.role: Accessible.EditableText
            Accessible.name: field.name
            Accessible.description: LegacyUpgradeLook.fieldDescription(field.hint, field.errorText)
            // qmllint disable type
            // (Qt 6.4's qmllint has no type for the rect of cursorRectangle; the call is sound.)
            onCursorRectangleChanged: scroller.contentY = LegacyUpgradeLook.offsetShowing(scroller.contentY, scroller.height, cursorRectangle.y, cursorRectangle.y + cursorRectangle.height)
            // qmllint enable type
        }
    }

    // The typed text in the lines of T.body, as the hint.
    FixedLineHeight {
        document: edit.textDocument
        lineHeight: T.body.lineHeightAt(Display.textScale)
    }

    TextLimit {
        field: edit
        maximumLength: LegacyUpgradeLook.detailsLength
    }

    FocusRing {
        control: edit
        controlRadius: field.radius
    }
}
