import QtQuick
import SdkUi

// The close cross: the picture "assets/images/close.png" at its natural size with an empty
// margin of 10 all round, dimming while pressed. A tap emits `tap`.
Tappable {
    id: cross

    text: "close"
    implicitWidth: picture.implicitWidth + 20
    implicitHeight: picture.implicitHeight + 20

    Image {
        id: picture

        x: 10
        y: 10
        source: Assets.url("assets/images/close.png", Assets.hostFolder, Display.pixelRatio)
    }
}
