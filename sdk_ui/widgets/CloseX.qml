import QtQuick
import SdkUi

// The close cross: the picture "assets/images/close.png" at its natural size with an empty
// margin all round, dimming while pressed. A tap, and Escape while the cross is shown, emit `tap`.
// Screen readers read it last on its screen: it comes last among the screen's items.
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
        Accessible.ignored: true
    }

    // Escape closes the screen as the cross does, while the cross is shown.
    Shortcut {
        sequence: "Escape"
        enabled: cross.visible && cross.acts
        onActivated: cross.tap()
    }
}
