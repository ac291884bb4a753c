import QtQuick
import SdkUi

// Text in one of the module's styles (T.body, T.heading, T.miniHeading), wrapping over as many
// lines as it needs, at the display's text size. Screen readers read it by its words, texts in the
// heading style as headings; an empty text is not read. Of very long words only the first part is
// drawn and read, so that any text is laid out in time (T.drawn).
Text {
    // What it shows: a text of the host, a label, a hint.
    property string words
    property TextStyle textStyle: T.plain

    text: T.drawn(words)
    color: textStyle.color
    font.pixelSize: textStyle.pixelSizeAt(Display.textScale)
    font.weight: textStyle.weight
    lineHeightMode: textStyle.lineHeight > 0 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: textStyle.lineHeight > 0 ? textStyle.lineHeightAt(Display.textScale) : 1
    wrapMode: Text.Wrap
    Accessible.role: textStyle.heading ? Accessible.Heading : Accessible.StaticText
    Accessible.name: T.read(words)
    Accessible.ignored: words === ""
}
