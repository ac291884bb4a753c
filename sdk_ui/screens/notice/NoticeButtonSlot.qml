import QtQuick
import SdkUi

// One button slot of a notice: nothing while its label is empty, else a Button in the slot's
// style with the gap above it, or, for the style "loading", a spinner in its place. It takes the
// full width of its column.
Item {
    id: slot

    property string label
    property string subtitle
    property string style

    signal tap

    AlignedColumn.fillWidth: true
    visible: look.shown
    implicitWidth: button.implicitWidth
    implicitHeight: look.gapAbove + (look.showsSpinner ? spinner.implicitHeight : button.implicitHeight)

    NoticeSlotLook {
        id: look

        label: slot.label
        subtitle: slot.subtitle
        style: slot.style
    }

    Button {
        id: button

        y: look.gapAbove
        width: parent.width
        visible: look.showsButton
        title: slot.label
        subtitle: look.buttonSubtitle
        primary: look.primary
        error: look.error
        issue: look.issue
        onTap: slot.tap()
    }

    ActivitySpinner {
        id: spinner

        anchors.horizontalCenter: parent.horizontalCenter
        y: look.gapAbove
        visible: look.showsSpinner
        radius: Look.screenSpinnerRadius
        color: "white"
    }
}
