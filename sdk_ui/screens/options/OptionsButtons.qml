pragma ComponentBehavior: Bound

import QtQuick
import SdkUi

// The options menu's buttons block: the shown slots one under the other, each a button or a link
// line by its style. While the host works ("buttonsloading") the column turns fully transparent in
// its place, and a spinner over it takes the taps meant for the hidden slots.
Item {
    id: block

    required property OptionsScreenState screenState
    property real topGap: 0

    implicitHeight: column.implicitHeight

    Column {
        id: column

        width: parent.width
        opacity: block.screenState.buttonsloading ? 0 : 1
        enabled: !block.screenState.buttonsloading

        Item {
            width: 1
            height: block.topGap
        }

        // One delegate per slot for the screen's whole life, so that a press survives new state.
        Repeater {
            model: block.screenState.buttons

            Column {
                id: slot

                required property int index
                required property bool shown
                required property string title
                required property string subtitle
                required property bool restoreLink
                required property bool primary
                required property bool error
                required property bool issue
                required property real gapAbove

                width: column.width
                visible: slot.shown

                Item {
                    width: 1
                    height: slot.gapAbove
                }

                // Only the control of the slot's style is made, while the slot is shown; it
                // stays, with its press, through state maps that keep the style.
                Repeater {
                    model: slot.shown && !slot.restoreLink ? 1 : 0

                    Button {
                        width: slot.width
                        title: slot.title
                        subtitle: slot.subtitle
                        primary: slot.primary
                        error: slot.error
                        issue: slot.issue
                        onTap: block.screenState.tapButton(slot.index)
                    }
                }

                Repeater {
                    model: slot.shown && slot.restoreLink ? 1 : 0

                    OptionsRestoreLink {
                        width: slot.width
                        label: slot.title
                        onTap: block.screenState.tapButton(slot.index)
                    }
                }
            }
        }
    }

    Item {
        anchors.fill: column
        visible: block.screenState.buttonsloading

        ActivitySpinner {
            anchors.centerIn: parent
            radius: Look.screenSpinnerRadius
            color: "white"
        }

        MouseArea {
            anchors.fill: parent
        }
    }
}
