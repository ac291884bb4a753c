import QtQuick
import SdkUi

// Text in one of the module's styles (T.body, T.heading, T.miniHeading), wrapping over as many
// lines as it needs, at the display's text size. Screen readers read it by its words, texts in the
// heading style as headings; an empty text is not read.
Text {
    property TextStyle textStyle: T.plain

    color: textStyle.color
    font.pixelSize: textStyle.pixelSizeAt(Display.textScale)
    font.weight: textStyle.weight
    lineHeightMode: textStyle.lineHeight > 0 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: textStyle.lineHeight > 0 ? textStyle.lineHeightAt(Display.textScale) : 1
    wrapMode: Text.Wrap
    Accessible.role: textStyle.heading ? Accessible.Heading : Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: text === ""
}
