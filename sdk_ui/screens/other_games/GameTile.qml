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
    }
}
