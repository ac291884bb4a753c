import QtQuick
import SdkUi

// The legal agreement; its view comes later.
Item {
    readonly property LegalScreenState screenState: LegalScreenState {}
}
