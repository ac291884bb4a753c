import QtQuick
import SdkUi

// The options menu; its view comes later.
Item {
    readonly property OptionsScreenState screenState: OptionsScreenState {}
}
