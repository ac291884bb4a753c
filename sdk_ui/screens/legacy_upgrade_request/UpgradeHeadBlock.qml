import QtQuick
import SdkUi

// The head of the form and of its closing message: the logo (in the narrow layout only), then the
// heading and the text under it.
Column {
    id: head

    property string logo
    property bool showsLogo: false
    property string heading
    property string subheading

    AssetImage {
        visible: head.showsLogo
        width: LegacyUpgradeLook.logoWidth
        height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
        path: head.logo
    }

    Item {
        width: 1
        height: LegacyUpgradeLook.aboveHeading
    }

    StyledText {
        width: head.width
        textStyle: T.heading
        words: head.heading
    }

    Item {
        width: 1
        height: LegacyUpgradeLook.underHeading
    }

    StyledText {
        width: head.width
        textStyle: T.body
        words: head.subheading
    }
}
