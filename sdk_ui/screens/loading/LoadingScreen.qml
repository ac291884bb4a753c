import QtQuick
import SdkUi

// The loading screen: the loading view with the host's status line. It has no controls and
// sends nothing but its request for state.
Item {
    id: screen

    // Named apart from Item's own "state" (the name of its current States entry).
    readonly property LoadingScreenState screenState: LoadingScreenState {}

    LoadingView {
        anchors.fill: parent
        status: screen.screenState.status
    }
}
