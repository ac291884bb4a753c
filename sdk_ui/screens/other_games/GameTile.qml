import QtQuick
import SdkUi

// One tile of the row of other games: the game's picture over the whole tile, tapped as a whole.
// A game without a picture keeps its empty place and still taps. Screen readers announce the
// tile by its identifier.
Tappable {
    id: tile

    required property string identifier
    property alias picturePath: picture.path

    text: identifier

    AssetImage {
        id: picture

        width: tile.width
        height: tile.height
        // A game's picture may be large: it is decoded off the UI thread, at the tile's size, and
        // fills its tile once it is in.
        asynchronous: true
        // qmllint disable type
        // (Qt 6.4's qmllint has no type for Image's sourceSize; the binding is sound.)
        sourceSize: Assets.decodeSize(source, tile.width, tile.height, Display.pixelRatio)
        // qmllint enable type
    }
}
