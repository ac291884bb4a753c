import QtQuick
import SdkUi

// The options menu: a header (logo, heading, explanation) beside or above up to four buttons, the
// small print with its web addresses below, and a close cross when the host allows it, over a
// full-screen picture that neither darkens nor scrolls. A non-empty "loading" shows only a spinner
// and that text instead.
Item {
    id: screen

    // Named apart from Item's own "state" (the name of its current States entry).
    readonly property OptionsScreenState screenState: OptionsScreenState {}

    OptionsLook {
        id: look

        displayWidth: Display.width
        availableWidth: area.width
        tiny: C.tiny
        dismissable: screen.screenState.dismissable
        areaHeight: upper.height
        headerHeight: header.implicitHeight
        buttonsHeight: buttons.implicitHeight
    }

    FullScreenPicture {
        anchors.fill: parent
        source: Assets.url(look.orientImage(Display.width, Display.height,
                                            screen.screenState.background),
                           Assets.hostFolder, Display.pixelRatio)
        z: -2
    }

    // The menu fits the screen at the usual text sizes; with large text it scrolls when it is
    // taller than the screen.
    Flickable {
        id: scroller

        anchors.fill: parent
        visible: screen.screenState.menuShown
        contentWidth: width
        contentHeight: menu.height
        flickableDirection: Flickable.VerticalFlick
        interactive: contentHeight > height

        // Tab and Shift+Tab bring the focused control into view.
        FocusScroller {
            flickable: scroller
        }

        Safe {
            id: menu

            width: scroller.width
            height: Math.max(scroller.height, implicitHeight)

            Item {
                id: area

                anchors.fill: parent
                implicitHeight: look.blocksHeight + footer.height

                // The part above the footer, in which the two blocks are placed.
                Item {
                    id: upper

                    width: parent.width
                    height: parent.height - footer.height

                    Column {
                        id: header

                        x: look.headerX
                        y: look.headerY
                        width: look.headerWidth

                        // Its place is kept when there is no picture.
                        AssetImage {
                            width: parent.width
                            height: look.logoHeight
                            horizontalAlignment: Image.AlignLeft
                            path: screen.screenState.logo
                        }

                        Item {
                            width: 1
                            height: look.logoGap
                        }

                        StyledText {
                            width: parent.width
                            textStyle: T.heading
                            words: screen.screenState.heading
                        }

                        Item {
                            width: 1
                            height: look.headingGap
                        }

                        StyledText {
                            width: parent.width
                            textStyle: T.body
                            words: screen.screenState.subheading
                        }
                    }

                    OptionsButtons {
                        id: buttons

                        x: look.buttonsX
                        y: look.buttonsY
                        width: look.buttonsWidth
                        screenState: screen.screenState
                        topGap: look.buttonsTopGap
                    }
                }

                FooterWithUrls {
                    id: footer

                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: look.footerWidth
                    text: screen.screenState.footer
                    onUrl: address => screen.screenState.footerUrl(address)
                }
            }
        }
    }

    // The host is busy with the whole menu: a spinner and its text, centred.
    Safe {
        anchors.fill: parent
        visible: !screen.screenState.menuShown

        AlignedColumn {
            anchors.fill: parent
            mainAlignment: AlignedColumn.MainAlignment.Center
            crossAlignment: AlignedColumn.CrossAlignment.Center

            ActivitySpinner {
                radius: Look.screenSpinnerRadius
                color: "white"
                text: screen.screenState.loading
            }

            Item {
                width: 1
                height: Look.spinnerTextGap
            }

            StyledText {
                textStyle: T.body
                words: screen.screenState.loading
                // Read with the spinner.
                Accessible.ignored: true
            }
        }
    }

    // Read last, after the footer. Drawn under the content, except while large text makes the
    // menu scroll: the scrolling menu takes every press, so the cross lies over it then.
    Loader {
        anchors.fill: parent
        z: scroller.interactive ? 1 : -1
        active: screen.screenState.closeShown
        sourceComponent: Safe {
            CloseX {
                anchors.top: parent.top
                anchors.right: parent.right
                onTap: Host.dismiss()
            }
        }
    }
}
