import QtQuick
import SdkUi

// The agreement line: a tick box beside the agreement text, whose bracketed parts are links, and
// the error under the text when there is one. A tap on the box or on plain text before a link
// emits `toggle`, a tap on a link `link`; the line never ticks the box itself.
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
            text: line.errorText
        }
    }
    // After the text, so that the box is what its name finds: the text reads the same words.
    Tappable {
        id: box

        text: look.shownText
        Accessible.role: Accessible.CheckBox
        Accessible.checkable: true
        Accessible.checked: line.ticked
        onTap: line.toggle()

        TickBox {
            ticked: line.ticked
            frameColor: look.boxFrame
        }
    }
}
