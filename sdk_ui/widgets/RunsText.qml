import QtQuick
import SdkUi

// One wrapping paragraph of spans in a text style, its link spans in the link colour (underlined
// when asked). A tap on a tappable span emits `spanTapped` with its index; each tappable link is
// announced to screen readers as a link of its own, and Tab reaches each, for Enter or Space to
// follow it.
Text {
    id: paragraph

    // A list of {text, link, tappable} maps, as the screens' states give them.
    property var spans: []
    property TextStyle textStyle: T.plain
    property color linkColor: textStyle.color
    property bool linkUnderline: false

    signal spanTapped(int index)

    text: look.styledText
    textFormat: Text.StyledText
    color: textStyle.color
    font.pixelSize: textStyle.pixelSizeAt(Display.textScale)
    font.weight: textStyle.weight
    lineHeightMode: textStyle.lineHeight > 0 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: textStyle.lineHeight > 0 ? textStyle.lineHeightAt(Display.textScale) : 1
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: look.plainText

    RunsTextLook {
        id: look

        spans: paragraph.spans
        textStyle: paragraph.textStyle
        linkColor: paragraph.linkColor
        linkUnderline: paragraph.linkUnderline
        width: paragraph.width
        textScale: Display.textScale
        onSpanTapped: index => paragraph.spanTapped(index)
    }

    TapDetector {
        onTapped: eventPoint => look.tapAt(eventPoint.position)
    }

    Repeater {
        model: look.links

        TapTarget {
            id: link

            required property int span
            required property string name
            required x
            required y
            required width
            required height

            Accessible.role: Accessible.Link
            Accessible.name: link.name
            activeFocusOnTab: true
            // qmllint disable unqualified
            // (Qt 6.4's qmllint does not see the document's ids from a delegate's handler; the
            // lookup is sound.)
            onActivated: paragraph.spanTapped(link.span)
            // qmllint enable unqualified

            FocusRing {
                control: link
            }
        }
    }
}
