import QtQuick
import SdkUi

// The introduction slides of the player-account service; its view comes later.
Item {
    readonly property VexamoIntroScreenState screenState: VexamoIntroScreenState {}
}
