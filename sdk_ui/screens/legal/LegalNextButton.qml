import SdkUi

// Next: the primary button while the agreement is ticked, greyed and inert otherwise.
Button {
    id: next

    required property LegalScreenState screenState

    title: next.screenState.next
    primary: next.screenState.nextPrimary
    disabled: next.screenState.nextDisabled
    onTap: next.screenState.tapNext()
}
