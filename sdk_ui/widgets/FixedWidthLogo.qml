import QtQuick
import SdkUi

// A logo at the look's fixed width, as high as its picture's proportions make it; a path that
// names no picture leaves the place empty and without height.
Item {
    id: logo

    property string path

    implicitWidth: Look.logoWidth
    implicitHeight: Look.logoHeight(picture.implicitWidth, picture.implicitHeight)

    AssetImage {
        id: picture

        anchors.fill: parent
        path: logo.path
    }
}
