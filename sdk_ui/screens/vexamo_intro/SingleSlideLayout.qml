import QtQuick
import SdkUi

// One slide alone: the first slide's background over the whole screen, and at its bottom a block
// that darkens to black, holding the slide's elements and the controls in a left-aligned column.
// No pages, no fading, no dots.
Item {
    id: layout

    property VexamoIntroScreenState screenState
    property slideTexts slide

    FullScreenPicture {
        anchors.fill: parent
        source: Assets.url(IntroLook.orientImage(layout.width, layout.height,
                                                 layout.screenState.slide1background),
                           Assets.hostFolder, Display.pixelRatio)
        verticalAlignment: Image.AlignVCenter
    }

    // With large text the block can be taller than the screen; it then scrolls.
    Flickable {
        id: scroller

        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, block.height)
        flickableDirection: Flickable.VerticalFlick
        interactive: contentHeight > height

        // Tab and Shift+Tab bring the focused control into view.
        FocusScroller {
            flickable: scroller
        }

        Rectangle {
            id: block

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: column.height + IntroLook.margin(Display.insetTop) + IntroLook.margin(Display.insetBottom)
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: "transparent"
                }
                GradientStop {
                    position: 1
                    color: "black"
                }
            }

            AlignedColumn {
                id: column

                readonly property real leftMargin: IntroLook.margin(Display.insetLeft)
                readonly property real rightMargin: IntroLook.margin(Display.insetRight)

                anchors.bottom: parent.bottom
                anchors.bottomMargin: IntroLook.margin(Display.insetBottom)
                x: leftMargin + (block.width - leftMargin - rightMargin - width) / 2
                width: IntroLook.columnWidth(block.width - leftMargin - rightMargin)
                crossAlignment: AlignedColumn.CrossAlignment.Start

                IntroSlideColumn {
                    slide: layout.slide
                }

                Item {
                    width: 1
                    height: IntroLook.textsToControlsGap
                }

                Button {
                    title: layout.screenState.signin
                    primary: true
                    onTap: layout.screenState.signIn()
                }

                SignUpLink {
                    label: layout.screenState.signup
                    onTap: layout.screenState.signUp()
                }
            }
        }
    }

    Safe {
        anchors.fill: parent

        CloseX {
            anchors.top: parent.top
            anchors.right: parent.right
            onTap: Host.dismiss()
        }
    }
}
