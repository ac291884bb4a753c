import QtQuick
import SdkUi

// The heading and the explanation under it.
AlignedColumn {
    id: block

    required property LegalScreenState screenState
    required property LegalLook look

    crossAlignment: AlignedColumn.CrossAlignment.Start

    StyledText {
        textStyle: T.heading
        words: block.screenState.heading
    }

    Item {
        width: 1
        height: block.look.headingGap
    }

    StyledText {
        textStyle: T.body
        words: block.screenState.subheading
    }
}
