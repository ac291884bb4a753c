import QtQuick
import SdkUi

// The logo at the layout's height, at the left of the width it is given, and the gap under it.
// The logo's place is kept when there is no picture.
AlignedColumn {
    id: block

    property string logo
    required property LegalLook look

    AlignedColumn.fillWidth: true
    crossAlignment: AlignedColumn.CrossAlignment.Start

    Item {
        AlignedColumn.fillWidth: true
        implicitHeight: block.look.logoHeight

        // A picture wider than its place is made smaller to fit.
        AssetImage {
            anchors.fill: parent
            horizontalAlignment: Image.AlignLeft
            path: block.logo
        }
    }

    Item {
        width: 1
        height: block.look.logoGap
    }
}
