import QtQuick
import SdkUi

// The legal agreement: the host's logo, texts and links over its background picture, the
// agreement line that the user ticks, and Next, which works only while the line is ticked. Wide
// displays show the texts side by side. The screen neither scrolls nor shows a close cross.
Item {
    id: screen

    // Named apart from Item's own "state" (the name of its current States entry).
    readonly property LegalScreenState screenState: LegalScreenState {}
    readonly property LegalLook look: LegalLook {
        width: Display.width
        height: Display.height
        tiny: C.tiny
        backgroundImage: screen.screenState.background
    }

    AssetImage {
        anchors.fill: parent
        path: screen.look.backgroundPath
        fillMode: Image.PreserveAspectCrop
        // Decoded off the UI thread: a full-screen picture takes longer than a frame.
        asynchronous: true
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignTop
    }

    // Both layouts stay built, so that a turn of the device only shows the other one.
    Safe {
        anchors.fill: parent

        LegalNarrowLayout {
            anchors.fill: parent
            visible: !screen.look.wide
            screenState: screen.screenState
            look: screen.look
        }

        LegalWideLayout {
            anchors.fill: parent
            visible: screen.look.wide
            screenState: screen.screenState
            look: screen.look
        }
    }
}
