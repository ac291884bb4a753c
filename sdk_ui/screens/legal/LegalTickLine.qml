import QtQuick
import SdkUi

// The agreement line: the tick box, and the statement beside it wrapping in the rest of the
// line. The whole line is one tap target, which flips the tick; screen readers find it as a
// check box named by its statement, and Tab reaches it: Space or Enter then flips the tick.
TapTarget {
    id: line

    required property LegalScreenState screenState
    required property LegalLook look

    AlignedColumn.fillWidth: true
    implicitHeight: Math.max(box.implicitHeight, statement.implicitHeight)

    Accessible.role: Accessible.CheckBox
    Accessible.name: line.screenState.checkbox
    Accessible.checkable: true
    Accessible.checked: line.screenState.ticked
    activeFocusOnTab: true
    onActivated: line.screenState.flipTick()

    FocusRing {
        control: line
    }

    TickBox {
        id: box

        anchors.verticalCenter: parent.verticalCenter
        ticked: line.screenState.ticked
    }

    StyledText {
        id: statement

        anchors.left: box.right
        anchors.leftMargin: line.look.tickTextGap
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        words: line.screenState.checkbox
        // The line itself is announced with these words.
        Accessible.ignored: true
    }

    TapDetector {
        onTapped: line.screenState.flipTick()
    }
}
