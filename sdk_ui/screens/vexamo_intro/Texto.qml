import QtQuick
import SdkUi

// The fading texts of the slides: every shown slide's column, stacked on one another and aligned
// at their bottom centre, each as opaque as its page is near the pages' position.
BottomStack {
    id: texto

    property PageController controller
    // The shown slides, as the state lists them.
    property var slides: []

    Repeater {
        model: texto.slides

        IntroSlideColumn {
            required property var modelData
            required property int index

            slide: modelData
            // qmllint disable unqualified
            // (Qt 6.4's qmllint does not see the document's ids from a delegate; the lookup is
            // sound.)
            opacity: IntroLook.textOpacity(texto.controller ? texto.controller.position : 0, index)
            read: texto.controller ? texto.controller.currentPage === index : index === 0
            // qmllint enable unqualified
        }
    }
}
