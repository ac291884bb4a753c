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

        StyledText {
            textStyle: T.heading
            text: screen.screenState.heading
            wrapMode: Text.NoWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        StyledText {
            textStyle: T.body
            text: screen.screenState.subheading
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        // The gap between the explanation and the row.
        Item {
            width: 1
            height: look.rowGap
        }

        // The row keeps to the margins at rest; scrolled, its tiles run on to the screen's edges.
        Flickable {
            AlignedColumn.fillWidth: true
            implicitHeight: look.tileHeight
            contentWidth: tiles.width
            contentHeight: look.tileHeight
            flickableDirection: Flickable.HorizontalFlick
            interactive: contentWidth > width
            clip: false
            // A shorter row comes back into view at once, even when it no longer scrolls.
            onContentWidthChanged: contentX = look.scrollInRange(contentX, contentWidth, width)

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
