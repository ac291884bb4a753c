import QtQuick
import SdkUi

// The legal agreement on a narrow display: one left-aligned column, centred vertically in the
// height there is, with Next across its width.
AlignedColumn {
    id: layout

    required property LegalScreenState screenState
    required property LegalLook look

    mainAlignment: AlignedColumn.MainAlignment.Center
    crossAlignment: AlignedColumn.CrossAlignment.Start

    LegalLogoBlock {
        logo: layout.screenState.logo
        look: layout.look
    }

    LegalHeadingBlock {
        screenState: layout.screenState
        look: layout.look
    }

    Item {
        width: 1
        height: layout.look.narrowLinksGap
    }

    LegalLinksBlock {
        screenState: layout.screenState
        look: layout.look
    }

    Item {
        width: 1
        height: layout.look.narrowTickGap
    }

    LegalTickLine {
        screenState: layout.screenState
        look: layout.look
    }

    Item {
        width: 1
        height: layout.look.narrowNextGap
    }

    LegalNextButton {
        screenState: layout.screenState
    }
}
