import QtQuick
import SdkUi

// The sign-up link: its text centred, in a margin that belongs to its tap area. Screen readers
// announce it as a link by its words.
Tappable {
    id: link

    property alias label: words.text

    text: words.text
    implicitWidth: words.implicitWidth + 2 * IntroLook.signUpMargin
    implicitHeight: words.implicitHeight + 2 * IntroLook.signUpMargin
    Accessible.role: Accessible.Link

    StyledText {
        id: words

        x: IntroLook.signUpMargin
        y: IntroLook.signUpMargin
        width: link.width - 2 * IntroLook.signUpMargin
        textStyle: T.body
        horizontalAlignment: Text.AlignHCenter
        Accessible.ignored: true
    }
}
