import QtQuick
import SdkUi

// The options menu's small print: one wrapping paragraph in which every web address is an
// underlined link. A tap on an address emits `url` with the address as shown.
Item {
    id: footer

    property string text

    signal url(string address)

    implicitHeight: paragraph.implicitHeight

    FooterWithUrlsLook {
        id: look

        text: footer.text
    }

    RunsText {
        id: paragraph

        width: parent.width
        spans: look.spans
        textStyle: look.textStyle
        linkColor: look.linkColor
        linkUnderline: true
        onSpanTapped: index => footer.url(look.addressAt(index))
    }
}
