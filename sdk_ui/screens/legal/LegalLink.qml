import QtQuick
import SdkUi

// One link to a legal document: its label, underlined, as one tap target that screen readers
// announce as a link. Tab reaches it; Enter and Space then follow it.
TapTarget {
    id: link

    property alias words: label.words
    property alias textStyle: label.textStyle

    signal tap

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    activeFocusOnTab: visible
    Accessible.role: Accessible.Link
    Accessible.name: label.Accessible.name
    onActivated: link.tap()

    StyledText {
        id: label

        width: link.width
        font.underline: true
        // The link is announced with these words.
        Accessible.ignored: true
    }

    FocusRing {
        control: link
    }

    TapDetector {
        onTapped: link.tap()
    }
}
