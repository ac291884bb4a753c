import QtQuick
import SdkUi

// The frame of every screen: the background picture under a gradient that darkens from the
// top-right corner to opaque black at the centre, a vertically scrolling column of content kept
// inside the safe area, and, if closable, a close cross at the top right that does not scroll.
Item {
    id: frame

    // An asset path; "[orientation]" in it becomes "horizontal" or "vertical".
    property string backgroundImage
    property bool closable: false
    property int mainAlignment: AlignedColumn.MainAlignment.Start
    property int crossAlignment: AlignedColumn.CrossAlignment.Center
    default property alias content: column.data
    readonly property alias shade: look.shade
    readonly property alias flickable: scroller
    readonly property alias pictureSource: picture.source

    ScreenBackgroundState {
        id: look

        scrollOffset: scroller.contentY - scroller.originY
        screenWidth: frame.width
        screenHeight: frame.height
    }

    FullScreenPicture {
        id: picture

        anchors.fill: parent
        source: Assets.url(look.orientImage(frame.width, frame.height, frame.backgroundImage),
                            Assets.hostFolder, Display.pixelRatio)
    }

    Item {
        anchors.fill: parent
        clip: true

        // Rotated so that its top edge passes through the top-right corner and its middle through
        // the centre of the screen.
        Rectangle {
            anchors.centerIn: parent
            width: look.gradientWidth
            height: look.gradientHeight
            rotation: look.gradientRotation
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: look.cornerColor
                }
                GradientStop {
                    position: 0.5
                    color: "black"
                }
                GradientStop {
                    position: 1
                    color: "black"
                }
            }
        }
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        contentWidth: width
        contentHeight: box.height
        flickableDirection: Flickable.VerticalFlick
        // Content that fits the screen stays put.
        interactive: contentHeight > height

        // Tab and Shift+Tab bring the focused control into view, above the on-screen keyboard.
        FocusScroller {
            flickable: scroller
            bottomInset: Display.keyboardInset
        }

        Item {
            id: box

            width: scroller.width
            height: Math.max(scroller.height, safe.implicitHeight)

            Safe {
                id: safe

                anchors.fill: parent

                AlignedColumn {
                    id: column

                    anchors.fill: parent
                    mainAlignment: frame.mainAlignment
                    crossAlignment: frame.crossAlignment
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: frame.closable
        sourceComponent: Safe {
            CloseX {
                anchors.top: parent.top
                anchors.right: parent.right
                onTap: Host.dismiss()
            }
        }
    }
}
