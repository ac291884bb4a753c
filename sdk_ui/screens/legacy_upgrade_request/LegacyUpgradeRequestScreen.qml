import QtQuick
import SdkUi

// The legacy upgrade request form: the e-mail address, a picture of the receipt, the transaction
// ID, further details and the agreement, sent with "submit"; the host's closing message replaces
// it. Narrow displays show the logo above the heading in a column, wide ones beside the content.
Item {
    id: screen

    // Named apart from Item's own "state" (the name of its current States entry).
    readonly property LegacyUpgradeRequestScreenState screenState: LegacyUpgradeRequestScreenState {}
    readonly property bool wide: LegacyUpgradeLook.wide(width)

    ScreenBackground {
        anchors.fill: parent
        backgroundImage: screen.screenState.background
        closable: screen.screenState.dismissable
        mainAlignment: AlignedColumn.MainAlignment.Center
        crossAlignment: AlignedColumn.CrossAlignment.Center

        // The narrow column, or the wide row 100 pixels down with the logo to the left.
        Item {
            id: placement

            readonly property real contentWidth: LegacyUpgradeLook.contentWidth(screen.wide, parent ? parent.width : 0)

            implicitWidth: screen.wide ? content.x + content.width : content.width
            implicitHeight: content.y + Math.max(content.height, screen.wide ? wideLogo.height : 0)

            AssetImage {
                id: wideLogo

                y: LegacyUpgradeLook.aboveWideRow
                visible: screen.wide
                width: LegacyUpgradeLook.logoWidth
                height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
                path: screen.screenState.logo
                // Beside the content, apart from the heading: read as a picture named by it.
                accessibleName: Look.logoName(screen.screenState.done ? screen.screenState.doneheading : screen.screenState.heading, true)
            }

            Item {
                id: content

                x: screen.wide ? LegacyUpgradeLook.logoWidth + LegacyUpgradeLook.logoContentGap : 0
                y: screen.wide ? LegacyUpgradeLook.aboveWideRow : 0
                width: placement.contentWidth
                height: screen.screenState.done ? closing.height : form.height

                UpgradeHeadBlock {
                    id: closing

                    width: parent.width
                    visible: screen.screenState.done
                    logo: screen.screenState.logo
                    showsLogo: !screen.wide
                    heading: screen.screenState.doneheading
                    subheading: screen.screenState.donesubheading
                }

                // Hidden, not removed, under the closing message: the typed texts stay.
                Column {
                    id: form

                    width: parent.width
                    visible: !screen.screenState.done

                    UpgradeHeadBlock {
                        width: parent.width
                        logo: screen.screenState.logo
                        showsLogo: !screen.wide
                        heading: screen.screenState.heading
                        subheading: screen.screenState.subheading
                    }

                    FormLine {
                        width: parent.width
                        label: screen.screenState.email
                        errorText: screen.screenState.emailerror
                        requiredMark: screen.screenState.requiredstring

                        FormTextField {
                            width: parent.width
                            name: screen.screenState.email
                            hint: screen.screenState.emailplaceholder
                            errorText: screen.screenState.emailerror
                            frameColor: screen.screenState.emailFrame
                            onTextChanged: screen.screenState.emailText = text
                        }
                    }

                    FormLine {
                        width: parent.width
                        label: screen.screenState.receiptheading
                        errorText: screen.screenState.receipterror
                        requiredMark: screen.screenState.requiredstring
                        description: RunsText {
                            width: parent.width
                            spans: screen.screenState.receiptDescriptionSpans
                            textStyle: T.body
                            linkColor: "white"
                            linkUnderline: true
                            onSpanTapped: screen.screenState.moreReceiptInfo()
                        }

                        ReceiptControl {
                            width: parent.width
                            title: screen.screenState.receiptbutton
                            pictureName: screen.screenState.receiptheading
                            showsPicture: screen.screenState.showsReceipt
                            picture: screen.screenState.receiptImage
                            onPick: screen.screenState.pickProof()
                        }
                    }

                    FormLine {
                        width: parent.width
                        label: screen.screenState.transactionidheading
                        errorText: screen.screenState.transactioniderror
                        requiredMark: screen.screenState.requiredstring
                        description: StyledText {
                            width: parent.width
                            textStyle: T.body
                            words: screen.screenState.transactioniddescription
                        }

                        FormTextField {
                            width: parent.width
                            name: screen.screenState.transactionidheading
                            hint: screen.screenState.transactionidplaceholder
                            errorText: screen.screenState.transactioniderror
                            frameColor: screen.screenState.transactionIdFrame
                            onTextChanged: screen.screenState.transactionIdText = text
                        }
                    }

                    // Never marked as required.
                    FormLine {
                        width: parent.width
                        label: screen.screenState.detailsheading
                        errorText: screen.screenState.detailserror
                        requiredMark: ""

                        DetailsField {
                            width: parent.width
                            name: screen.screenState.detailsheading
                            hint: screen.screenState.detailsplaceholder
                            errorText: screen.screenState.detailserror
                            frameColor: screen.screenState.detailsFrame
                            onTextChanged: screen.screenState.detailsText = text
                        }
                    }

                    Item {
                        width: 1
                        height: LegacyUpgradeLook.aroundPolicy
                    }

                    PolicyLine {
                        width: parent.width
                        policyText: screen.screenState.policy
                        errorText: screen.screenState.policyerror
                        ticked: screen.screenState.policychecked
                        onToggle: screen.screenState.togglePolicy()
                        onLink: screen.screenState.policyLink()
                    }

                    Item {
                        width: 1
                        height: LegacyUpgradeLook.aroundPolicy
                    }

                    Button {
                        width: parent.width
                        title: screen.screenState.submit
                        primary: true
                        loading: screen.screenState.loading
                        onTap: screen.screenState.submitForm()
                    }

                    // As high as the keyboard covers, so that the lower fields scroll above it.
                    Item {
                        width: 1
                        height: Display.keyboardInset
                    }
                }
            }
        }
    }
}
