import QtQuick
import SdkUi

// The legal agreement on a wide display, centred both ways: the logo box, the heading block and
// the links block side by side, and the agreement box with Next at its right end. The boxes are
// as wide as the look says.
AlignedColumn {
    id: layout

    required property LegalScreenState screenState
    required property LegalLook look

    mainAlignment: AlignedColumn.MainAlignment.Center
    crossAlignment: AlignedColumn.CrossAlignment.Center

    Item {
        implicitWidth: layout.look.rowWidth
        implicitHeight: logoBlock.implicitHeight

        LegalLogoBlock {
            id: logoBlock

            anchors.fill: parent
            logo: layout.screenState.logo
            look: layout.look
        }
    }

    Row {
        spacing: layout.look.gutter

        LegalHeadingBlock {
            width: layout.look.blockWidth
            height: implicitHeight
            screenState: layout.screenState
            look: layout.look
        }

        LegalLinksBlock {
            width: layout.look.blockWidth
            height: implicitHeight
            screenState: layout.screenState
            look: layout.look
        }
    }

    Item {
        implicitWidth: layout.look.rowWidth
        implicitHeight: agreement.implicitHeight

        AlignedColumn {
            id: agreement

            anchors.fill: parent
            crossAlignment: AlignedColumn.CrossAlignment.End

            Item {
                width: 1
                height: layout.look.wideAgreementGap
            }

            LegalTickLine {
                screenState: layout.screenState
                look: layout.look
            }

            Item {
                width: 1
                height: layout.look.wideAgreementGap
            }

            LegalNextButton {
                AlignedColumn.fillWidth: false
                implicitWidth: layout.look.nextWidth
                screenState: layout.screenState
            }
        }
    }
}
