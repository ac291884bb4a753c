import QtQuick
import SdkUi

// One link to a legal document: its label, underlined, as one tap target that screen readers
// announce as a link. Tab reaches it; Enter and Space then follow it.
StyledText {
    id: link

    signal tap

    font.underline: true
    activeFocusOnTab: visible
    Accessible.role: Accessible.Link
    Accessible.onPressAction: link.tap()

    FocusRing {
        control: link
    }

    ActivationKeys {
        onActivated: link.tap()
    }

    TapDetector {
        onTapped: link.tap()
    }
}
