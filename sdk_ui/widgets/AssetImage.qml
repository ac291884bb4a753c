import QtQuick
import SdkUi

// A picture named by an asset path ("assets/images/logo.png"): the host's copy first, then the
// module's own, in the sharpest variant for the display's ratio. A path that names no picture
// leaves its place empty. Pictures are decoration: screen readers skip them.
Image {
    property string path

    source: Assets.url(path, Assets.hostFolder, Display.pixelRatio)
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
    Accessible.ignored: true
}
