import QtQml
import QtQuick
import SdkUi

// The slides as pages: each page shows its slide's background, and a swipe moves between them.
// Over the pages, the close cross, and at the bottom centre a column with the fading texts, the
// page dots (or a gap when there are no slides) and the controls. The pages, the texts and the
// dots follow the state's one page controller.
Item {
    id: layout

    property VexamoIntroScreenState screenState
    readonly property PageController controller: screenState.pageController

    ListView {
        id: pages

        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds
        // The number of pages, not the slides themselves: a new state map that keeps the count
        // keeps the pages in place, and the controller brings a new count back to the page.
        model: layout.controller.pageCount

        delegate: FullScreenPicture {
            required property int index

            // qmllint disable unqualified
            // (Qt 6.4's qmllint does not see the document's ids from a delegate; the lookups are
            // sound.)
            width: pages.width
            height: pages.height
            // A page the view lets go of when slides are removed reads the slides once more
            // before it goes.
            source: Assets.url(IntroLook.orientImage(pages.width, pages.height,
                                                     layout.screenState.slides[index]?.background
                                                     ?? ""),
                               Assets.hostFolder, Display.pixelRatio)
            // qmllint enable unqualified
        }
    }

    // The view tells the controller where it stands; the controller steers it to a tapped dot's
    // page and back to its page when the view is laid out anew.
    // qmllint disable import type
    // (Qt 6.4's qmllint here has no type description of QtQml's Binding; it resolves at run
    // time.)
    Binding {
        target: layout.controller
        property: "viewWidth"
        value: pages.width
    }

    Binding {
        target: layout.controller
        property: "contentX"
        value: pages.contentX
    }

    Binding {
        target: pages
        property: "contentX"
        value: layout.controller.steerX
        when: layout.controller.steering
        // qmllint disable unqualified
        restoreMode: Binding.RestoreNone
        // qmllint enable unqualified
    }
    // qmllint enable import type

    // With large text the column can be taller than the screen; it then scrolls, and the pages
    // change by the dots (the scrolling column takes the swipes).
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

            AlignedColumn {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: IntroLook.columnWidth(parent.width)
                crossAlignment: AlignedColumn.CrossAlignment.Center

                Texto {
                    AlignedColumn.fillWidth: true
                    controller: layout.controller
                    slides: layout.screenState.slides
                }

                Item {
                    width: 1
                    height: layout.screenState.showsDots ? IntroLook.dotGap : IntroLook.noDotsGap
                }

                DotIndicator {
                    visible: layout.screenState.showsDots
                    controller: layout.controller
                    count: layout.screenState.slideCount
                    onSelect: index => layout.controller.animateToPage(index)
                }

                Item {
                    width: 1
                    height: IntroLook.dotGap
                    visible: layout.screenState.showsDots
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

    // Read last, and drawn over the rest.
    Safe {
        anchors.fill: parent

        CloseX {
            anchors.top: parent.top
            anchors.right: parent.right
            onTap: Host.dismiss()
        }
    }
}
