import QtQuick
import SdkUi

// The fading texts of the slides: every shown slide's column, stacked on one another and aligned
// at their bottom centre, each as opaque as its page is near the pages' position.
BottomStack {
    id: texto

    property PageController controller
    // The shown slides, as the state lists them.
    property IntroSlides slides

    Repeater {
        // A state map that keeps the number of slides keeps the columns, which only take their new
        // texts, instead of making them all anew.
        model: texto.slides

        IntroSlideColumn {
            required property int index

            required slide
            // qmllint disable unqualified
            // (Qt 6.4's qmllint does not see the document's ids from a delegate; the lookups are
            // sound.)
            opacity: IntroLook.textOpacity(texto.controller ? texto.controller.position : 0, index)
            read: texto.controller ? texto.controller.currentPage === index : index === 0
            // qmllint enable unqualified
        }
    }
}
