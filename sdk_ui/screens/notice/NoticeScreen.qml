import QtQuick
import SdkUi

// A notice: an optional logo, a heading, its explanation and up to two buttons in one
// left-aligned column at the bottom of the screen, centred across it, over the host's background.
Item {
    id: screen

    // Named apart from Item's own "state" (the name of its current States entry).
    readonly property NoticeScreenState screenState: NoticeScreenState {}

    ScreenBackground {
        anchors.fill: parent
        backgroundImage: screen.screenState.background
        closable: screen.screenState.dismissable
        mainAlignment: AlignedColumn.MainAlignment.End
        crossAlignment: AlignedColumn.CrossAlignment.Center

        // At most the column's width; the screen's own column narrows it where there is less room.
        Item {
            implicitWidth: NoticeLook.columnWidth
            implicitHeight: column.implicitHeight

            AlignedColumn {
                id: column

                width: parent.width
                height: implicitHeight
                mainAlignment: AlignedColumn.MainAlignment.Start
                crossAlignment: AlignedColumn.CrossAlignment.Start

                FixedWidthLogo {
                    visible: screen.screenState.logo !== ""
                    path: screen.screenState.logo
                }

                Item {
                    visible: screen.screenState.logo !== ""
                    width: 1
                    height: NoticeLook.gapBelowLogo
                }

                StyledText {
                    textStyle: T.heading
                    words: screen.screenState.heading
                }

                Item {
                    width: 1
                    height: NoticeLook.gapBelowHeading
                }

                StyledText {
                    textStyle: T.body
                    words: screen.screenState.subheading
                }

                Item {
                    width: 1
                    height: NoticeLook.gapBelowSubheading
                }

                NoticeButtonSlot {
                    label: screen.screenState.button1
                    subtitle: screen.screenState.button1subtitle
                    style: screen.screenState.button1style
                    onTap: screen.screenState.tapButton1()
                }

                NoticeButtonSlot {
                    label: screen.screenState.button2
                    subtitle: screen.screenState.button2subtitle
                    style: screen.screenState.button2style
                    onTap: screen.screenState.tapButton2()
                }

                Item {
                    width: 1
                    height: NoticeLook.gapAtBottom
                }
            }
        }
    }
}
