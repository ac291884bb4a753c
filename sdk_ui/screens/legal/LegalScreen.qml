import QtQuick
import SdkUi

// The legal agreement: the host's logo, texts and links over its background picture, the
// agreement line that the user ticks, and Next, which works only while the line is ticked. Wide
// displays show the texts side by side. The screen shows no close cross, and scrolls only when
// large text makes it taller than the display.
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

    FullScreenPicture {
        anchors.fill: parent
        source: Assets.url(screen.look.backgroundPath, Assets.hostFolder, Display.pixelRatio)
    }

    // Both layouts stay built, so that a turn of the device only shows the other one. The
    // arrangement fits the screen at the usual text sizes; with large text it scrolls when it is
    // taller than the screen.
    Flickable {
        id: scroller

        anchors.fill: parent
        contentWidth: width
        contentHeight: box.height
        flickableDirection: Flickable.VerticalFlick
        interactive: contentHeight > height

        // Tab and Shift+Tab bring the focused control into view.
        FocusScroller {
            flickable: scroller
        }

        Safe {
            id: box

            width: scroller.width
            height: Math.max(scroller.height, implicitHeight)

            Item {
                anchors.fill: parent
                implicitHeight: screen.look.wide ? wide.implicitHeight : narrow.implicitHeight

                LegalNarrowLayout {
                    id: narrow

                    anchors.fill: parent
                    visible: !screen.look.wide
                    screenState: screen.screenState
                    look: screen.look
                }

                LegalWideLayout {
                    id: wide

                    anchors.fill: parent
                    visible: screen.look.wide
                    screenState: screen.screenState
                    look: screen.look
                }
            }
        }
    }
}
