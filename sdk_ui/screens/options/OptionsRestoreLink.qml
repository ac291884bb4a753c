import QtQuick
import SdkUi

// A slot drawn as a link line: the label, a blank and the small arrow, centred across the width.
// The line is one tap target that dims while pressed; the space beside it takes no taps.
Item {
    id: line

    property string label

    signal tap

    implicitHeight: target.implicitHeight

    Tappable {
        id: target

        anchors.horizontalCenter: parent.horizontalCenter
        text: line.label
        onTap: line.tap()

        Row {
            StyledText {
                id: words

                textStyle: RestoreLinkLook.textStyle
                words: line.label + " "
                wrapMode: Text.NoWrap
                Accessible.ignored: true
            }

            AssetImage {
                anchors.verticalCenter: words.verticalCenter
                anchors.verticalCenterOffset: RestoreLinkLook.arrowDrop
                path: "assets/images/miniarrow.png"
                height: RestoreLinkLook.arrowHeight
                // The arrow is square.
                width: height
            }
        }
    }
}
