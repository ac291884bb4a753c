import QtQuick
import SdkUi

// The page dots in a centred row: one white dot per page, as bright as its page is near the
// pages' position. A tap on a dot's slot emits `select` with its index.
Row {
    id: dots

    property PageController controller
    property int count: 0

    signal select(int index)

    Repeater {
        model: dots.count

        Tappable {
            id: slot

            required property int index
            // qmllint disable unqualified
            // (Qt 6.4's qmllint does not see the document's ids from a delegate; the lookups are
            // sound.)
            readonly property real position: dots.controller ? dots.controller.position : 0
            readonly property bool current: dots.controller ? dots.controller.currentPage === index : index === 0

            width: IntroLook.dotSlotWidth
            height: IntroLook.dotDiameter
            text: "Slide " + (index + 1)
            Accessible.selected: slot.current
            onTap: dots.select(slot.index)
            // qmllint enable unqualified

            Rectangle {
                anchors.centerIn: parent
                width: IntroLook.dotDiameter
                height: IntroLook.dotDiameter
                radius: IntroLook.dotDiameter / 2
                color: "white"
                opacity: IntroLook.dotOpacity(slot.position, slot.index)
            }
        }
    }
}
