import QtQuick
import SdkUi

// The loading screen: the host's status line.
Item {
    LoadingScreenState {
        id: state
    }

    Text {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width)
        text: state.status
        wrapMode: Text.Wrap
        color: "#a8a8a8"
        font.pixelSize: 14
        lineHeight: 1.3
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
