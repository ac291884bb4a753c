import QtQuick
import SdkUi

// The view of a screen while the host works: a white spinner and a status line, centred over the
// standard background. The loading screen is this view alone; other screens show it in place of
// their content while the host reports progress. Screen readers announce the spinner as busy
// with the status.
ScreenBackground {
    id: view

    property string status

    backgroundImage: "assets/images/talvekbg.png"
    closable: false
    mainAlignment: AlignedColumn.MainAlignment.Center
    crossAlignment: AlignedColumn.CrossAlignment.Center

    ActivitySpinner {
        radius: Look.screenSpinnerRadius
        color: "white"
        text: view.status
    }

    // The gap between the spinner and the status.
    Item {
        width: 1
        height: Look.spinnerTextGap
    }

    StyledText {
        textStyle: T.body
        words: view.status
        // Read with the spinner.
        Accessible.ignored: true
    }
}
