import QtQuick
import SdkUi

// The row of other games; its view comes later.
Item {
    readonly property OtherGamesScreenState screenState: OtherGamesScreenState {}
}
