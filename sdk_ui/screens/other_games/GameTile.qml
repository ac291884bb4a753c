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
        // A game's picture may be large; it is read off the UI thread and fills its tile when in.
        asynchronous: true
    }
}
