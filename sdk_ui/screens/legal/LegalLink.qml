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
    Keys.onSpacePressed: link.tap()
    Keys.onReturnPressed: link.tap()
    Keys.onEnterPressed: link.tap()

    FocusRing {
        control: link
    }

    TapHandler {
        gesturePolicy: TapHandler.DragThreshold
        // A finger held down for long still taps when it is lifted.
        longPressThreshold: 100000
        onTapped: link.tap()
    }
}
