import QtQuick
import SdkUi

// One link to a legal document: its label, underlined, as one tap target that screen readers
// announce as a link.
StyledText {
    id: link

    signal tap

    font.underline: true
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: link.tap()

    TapHandler {
        gesturePolicy: TapHandler.DragThreshold
        // A finger held down for long still taps when it is lifted.
        longPressThreshold: 100000
        onTapped: link.tap()
    }
}
