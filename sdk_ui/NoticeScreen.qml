import QtQuick
import SdkUi

// A notice; its view comes later.
Item {
    NoticeScreenState {
        id: state
    }
}
