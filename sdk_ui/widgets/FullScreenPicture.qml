import QtQuick
import SdkUi

// A picture over the whole of its box, cropped to fill it and centred across. It is decoded off
// the UI thread, since a full-screen picture takes longer than a frame, and the picture it shows
// stays until the next one is in: no frame waits for it and none is left without one.
Item {
    id: box

    property url source
    property int verticalAlignment: Image.AlignTop
    readonly property alias shownSource: shown.source

    SteadyPicture {
        id: steady

        wanted: box.source
        readerStatus: reader.status
    }

    Image {
        id: reader

        anchors.fill: parent
        visible: false
        asynchronous: true
        source: steady.reading
        fillMode: Image.PreserveAspectCrop
        Accessible.ignored: true
    }

    // The reader holds the decoded picture, so this one takes it from the cache at once.
    Image {
        id: shown

        anchors.fill: parent
        source: steady.shown
        fillMode: Image.PreserveAspectCrop
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: box.verticalAlignment
        Accessible.ignored: true
    }
}
