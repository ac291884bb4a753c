import QtQuick
import SdkUi

// The loading screen: a white spinner and the host's status line, centred over the standard
// background. It has no controls and sends nothing but its request for state.
Item {
    id: screen

    // Named apart from Item's own "state" (the name of its current States entry).
    readonly property LoadingScreenState screenState: LoadingScreenState {}

    ScreenBackground {
        anchors.fill: parent
        backgroundImage: "assets/images/talvekbg.png"
        closable: false
        mainAlignment: AlignedColumn.MainAlignment.Center
        crossAlignment: AlignedColumn.CrossAlignment.Center

        ActivitySpinner {
            radius: Look.screenSpinnerRadius
            color: "white"
        }

        // The gap between the spinner and the status.
        Item {
            width: 1
            height: Look.spinnerTextGap
        }

        StyledText {
            textStyle: T.body
            text: screen.screenState.status
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
