import QtQuick
import SdkUi

// The sign-up link: its text centred, in a margin that belongs to its tap area. Screen readers
// announce it as a link by its words.
Tappable {
    id: link

    property alias label: shown.words

    text: shown.words
    implicitWidth: shown.implicitWidth + 2 * IntroLook.signUpMargin
    implicitHeight: shown.implicitHeight + 2 * IntroLook.signUpMargin
    Accessible.role: Accessible.Link

    StyledText {
        id: shown

        x: IntroLook.signUpMargin
        y: IntroLook.signUpMargin
        width: link.width - 2 * IntroLook.signUpMargin
        textStyle: T.body
        horizontalAlignment: Text.AlignHCenter
        Accessible.ignored: true
    }
}
