import QtQuick
import SdkUi

// The legal agreement; its view comes later.
Item {
    LegalScreenState {
        id: state
    }
}
