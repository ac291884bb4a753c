import QtQuick
import SdkUi

// The options menu; its view comes later.
Item {
    OptionsScreenState {
        id: state
    }
}
