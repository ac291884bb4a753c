import QtQuick
import SdkUi

// The agreement line: a tick box beside the agreement text, whose bracketed parts are links, and
// the error under the text when there is one. A tap on the box or on plain text before a link
// emits `toggle`, a tap on a link `link`; the line never ticks the box itself. Screen readers
// find the box as a check box named by the agreement text, then the text's links; Tab reaches
// the box, and Space or Enter on it emits `toggle`.
Item {
    id: line

    property string policyText
    property string errorText
    property bool ticked: false

    signal toggle
    signal link

    AlignedColumn.fillWidth: true
    implicitHeight: Math.max(box.height, paragraph.height)

    PolicyLineLook {
        id: look

        policyText: line.policyText
        errorText: line.errorText
        onToggle: line.toggle()
        onLink: line.link()
    }

    // First, as it is seen first: the box, then the text beside it.
    Tappable {
        id: box

        text: look.shownText
        Accessible.role: Accessible.CheckBox
        Accessible.checkable: true
        Accessible.checked: line.ticked
        Accessible.description: line.errorText
        onTap: line.toggle()

        TickBox {
            ticked: line.ticked
            frameColor: look.boxFrame
        }
    }

    Column {
        id: paragraph

        x: box.width + LegacyUpgradeLook.boxTextGap
        width: line.width - x

        RunsText {
            width: parent.width
            spans: look.spans
            textStyle: T.body
            linkColor: LegacyUpgradeLook.amber
            onSpanTapped: index => look.tap(index)
            // The box is named with these words, and found by them; the links in them are still
            // read.
            Accessible.name: ""
            Accessible.ignored: true
        }

        Item {
            visible: line.errorText !== ""
            width: 1
            height: LegacyUpgradeLook.aboveError
        }

        StyledText {
            visible: line.errorText !== ""
            width: parent.width
            textStyle: LegacyUpgradeLook.errorStyle
            words: line.errorText
        }
    }
}
