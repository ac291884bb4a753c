import QtQuick
import SdkUi

// The receipt section's control: the plain button that asks for a picture while none is picked,
// else the picture, scaled down to fit a 200 by 200 box, on a white block over a black block that
// holds the same button to pick another. Screen readers read the picked picture as a picture
// named `pictureName`: it is what the user attached, not decoration, and tells them that a
// picture is there.
Item {
    id: control

    property string title
    property string pictureName
    property bool showsPicture: false
    property ReceiptPictureReader picture

    signal pick

    implicitHeight: showsPicture ? block.height : plainButton.height

    Button {
        id: plainButton

        width: control.width
        visible: !control.showsPicture
        title: control.title
        onTap: control.pick()
    }

    Rectangle {
        id: block

        width: control.width
        height: column.height
        visible: control.showsPicture
        radius: LegacyUpgradeLook.receiptRadius
        color: "white"

        Column {
            id: column

            width: parent.width

            Item {
                width: parent.width
                height: LegacyUpgradeLook.receiptBox + 2 * LegacyUpgradeLook.receiptMargin

                ReceiptPicture {
                    anchors.centerIn: parent
                    width: LegacyUpgradeLook.receiptBox
                    height: LegacyUpgradeLook.receiptBox
                    source: control.picture
                    Accessible.role: Accessible.Graphic
                    Accessible.name: control.pictureName
                    Accessible.ignored: control.pictureName === ""
                }
            }

            Rectangle {
                width: parent.width
                height: pickAgain.height
                radius: LegacyUpgradeLook.receiptRadius
                color: "black"

                Button {
                    id: pickAgain

                    width: parent.width
                    title: control.title
                    onTap: control.pick()
                }
            }
        }
    }
}
