import QtQuick
import SdkUi

// Text in one of the module's styles (T.body, T.heading, T.miniHeading), wrapping over as many
// lines as it needs.
Text {
    property TextStyle textStyle: T.plain

    color: textStyle.color
    font.pixelSize: textStyle.pixelSize
    font.weight: textStyle.weight
    lineHeightMode: textStyle.lineHeight > 0 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: textStyle.lineHeight > 0 ? textStyle.lineHeight : 1
    wrapMode: Text.Wrap
}
