import QtQuick
import SdkUi

// The title over the links and up to three links under it. A link without a label is not shown,
// but the gaps around it stay.
AlignedColumn {
    id: block

    required property LegalScreenState screenState
    required property LegalLook look

    crossAlignment: AlignedColumn.CrossAlignment.Start

    StyledText {
        textStyle: block.look.linkHeadingStyle
        words: block.screenState.linkheading
    }

    Item {
        width: 1
        height: block.look.linkGap
    }

    LegalLink {
        visible: block.screenState.showsLink1
        words: block.screenState.link1
        textStyle: block.look.linkStyle
        onTap: block.screenState.tapLink(1)
    }

    Item {
        width: 1
        height: block.look.linkGap
    }

    LegalLink {
        visible: block.screenState.showsLink2
        words: block.screenState.link2
        textStyle: block.look.linkStyle
        onTap: block.screenState.tapLink(2)
    }

    Item {
        width: 1
        height: block.look.linkGap
    }

    LegalLink {
        visible: block.screenState.showsLink3
        words: block.screenState.link3
        textStyle: block.look.linkStyle
        onTap: block.screenState.tapLink(3)
    }
}
