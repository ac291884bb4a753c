import QtQuick
import SdkUi

// The close cross: the picture "assets/images/close.png" at its natural size with an empty
// margin all round, dimming while pressed. A tap emits `tap`.
Tappable {
    id: cross

    text: "Close"
    implicitWidth: picture.implicitWidth + 2 * Look.closeMargin
    implicitHeight: picture.implicitHeight + 2 * Look.closeMargin

    Image {
        id: picture

        x: Look.closeMargin
        y: Look.closeMargin
        source: Assets.url("assets/images/close.png", Assets.hostFolder, Display.pixelRatio)
    }
}
