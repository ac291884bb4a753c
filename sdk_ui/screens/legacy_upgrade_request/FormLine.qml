import QtQuick
import SdkUi

// One section of the form: 30 pixels of space, the heading row (an amber bar, the label and, for
// a required section, the mark), the description when there is one, the section's control, and
// the error under it when there is one. The control is the line's content; a description, when
// given, goes into `description`.
Column {
    id: line

    property string label
    property string errorText
    property string requiredMark
    default property alias input: inputHolder.data
    property alias description: descriptionHolder.data
    readonly property bool hasDescription: descriptionHolder.children.length > 0

    AlignedColumn.fillWidth: true

    Item {
        width: 1
        height: LegacyUpgradeLook.aboveFormLine
    }

    Row {
        id: headingRow

        spacing: LegacyUpgradeLook.headingRowGap

        // The bar with its space above, so that it sits a little below the middle of the line.
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: LegacyUpgradeLook.barWidth
            height: LegacyUpgradeLook.aboveBar + LegacyUpgradeLook.barHeight

            Rectangle {
                y: LegacyUpgradeLook.aboveBar
                width: parent.width
                height: LegacyUpgradeLook.barHeight
                color: LegacyUpgradeLook.amber
            }
        }

        StyledText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, line.width - x - (mark.visible ? mark.implicitWidth + headingRow.spacing : 0))
            textStyle: T.miniHeading
            words: line.label
        }

        StyledText {
            id: mark

            anchors.verticalCenter: parent.verticalCenter
            visible: line.requiredMark !== ""
            textStyle: LegacyUpgradeLook.errorStyle
            words: line.requiredMark
        }
    }

    Item {
        width: 1
        height: LegacyUpgradeLook.underHeadingRow
    }

    Item {
        id: descriptionHolder

        visible: line.hasDescription
        width: line.width
        height: line.hasDescription ? children[0].height : 0
    }

    Item {
        visible: line.hasDescription
        width: 1
        height: LegacyUpgradeLook.underDescription
    }

    Item {
        id: inputHolder

        width: line.width
        height: children.length > 0 ? children[0].height : 0
    }

    Item {
        visible: line.errorText !== ""
        width: 1
        height: LegacyUpgradeLook.aboveError
    }

    StyledText {
        visible: line.errorText !== ""
        width: line.width
        textStyle: LegacyUpgradeLook.errorStyle
        words: line.errorText
    }
}
