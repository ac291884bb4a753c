import QtQuick
import SdkUi

// One slide's elements, left-aligned top to bottom: its logo a hundred wide, a gap, the heading,
// a smaller gap, the sub-heading.
AlignedColumn {
    id: column

    // A shown slide of the state: its logo, heading, subheading and background.
    property slideTexts slide
    // Whether screen readers read its texts: only the current slide's are, while the others
    // fade in and out with a swipe.
    property bool read: true

    crossAlignment: AlignedColumn.CrossAlignment.Start

    FixedWidthLogo {
        path: column.slide.logo
    }

    Item {
        width: 1
        height: IntroLook.logoGap
    }

    StyledText {
        textStyle: T.heading
        words: column.slide.heading
        Accessible.ignored: !column.read || words === ""
    }

    Item {
        width: 1
        height: IntroLook.headingGap
    }

    StyledText {
        textStyle: T.body
        words: column.slide.subheading
        Accessible.ignored: !column.read || words === ""
    }
}
