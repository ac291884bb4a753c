pragma ComponentBehavior: Bound

import QtQuick
import SdkUi

// The row of other games: a heading on one line, its explanation, and a row of game tiles that
// scrolls sideways, all over the host's background. A tile's tap tells the host which game was
// chosen; the close cross, while shown, dismisses the module.
Item {
    id: screen

    readonly property OtherGamesScreenState screenState: OtherGamesScreenState {}

    GameRowLook {
        id: look

        displayHeight: screen.height
    }

    ScreenBackground {
        anchors.fill: parent
        backgroundImage: screen.screenState.background
        closable: screen.screenState.dismissable
        mainAlignment: AlignedColumn.MainAlignment.Center
        crossAlignment: AlignedColumn.CrossAlignment.Start

        // One line up to text scale 1; above it, a heading that one line would cut wraps.
        StyledText {
            textStyle: T.heading
            words: screen.screenState.heading
            wrapMode: Look.lineWraps(Display.textScale) ? Text.Wrap : Text.NoWrap
        }

        StyledText {
            textStyle: T.body
            words: screen.screenState.subheading
        }

        // The gap between the explanation and the row.
        Item {
            width: 1
            height: look.rowGap
        }

        // The row keeps to the margins at rest; scrolled, its tiles run on to the screen's edges.
        Flickable {
            id: row

            AlignedColumn.fillWidth: true
            implicitHeight: look.tileHeight
            contentWidth: tiles.width
            contentHeight: look.tileHeight
            flickableDirection: Flickable.HorizontalFlick
            interactive: contentWidth > width
            clip: false
            // A shorter row comes back into view at once, even when it no longer scrolls.
            onContentWidthChanged: contentX = look.scrollInRange(contentX, contentWidth, width)

            // Tab and Shift+Tab bring the focused tile into the row's view.
            FocusScroller {
                flickable: row
            }

            Row {
                id: tiles

                spacing: look.tileGap

                Repeater {
                    model: screen.screenState.games

                    delegate: GameTile {
                        required property string modelData

                        identifier: modelData
                        width: look.tileWidth
                        height: look.tileHeight
                        picturePath: look.picturePath(modelData)
                        onTap: screen.screenState.tapGame(modelData)
                    }
                }
            }
        }
    }
}
