import QtQuick
import SdkUi

// A picture named by an asset path ("assets/images/logo.png"): the host's copy first, then the
// module's own, in the sharpest variant for the display's ratio. A path that names no picture
// leaves its place empty. Pictures are decoration that screen readers skip, unless given a name
// (a logo that stands alone, Look.logoName).
Image {
    property string path
    property string accessibleName: ""

    source: Assets.url(path, Assets.hostFolder, Display.pixelRatio)
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
    Accessible.role: Accessible.Graphic
    Accessible.name: accessibleName
    Accessible.ignored: accessibleName === ""
}
