import QtQuick
import SdkUi

// The introduction slides of the player-account service: the loading view while the host reports
// progress, else one slide alone or the slides as pages. The views stay made while hidden, so the
// page and the texts are still there when the loading view goes.
Item {
    id: screen

    // Named apart from Item's own "state" (the name of its current States entry).
    readonly property VexamoIntroScreenState screenState: VexamoIntroScreenState {}

    PagedLayout {
        anchors.fill: parent
        visible: screen.screenState.showsPages
        screenState: screen.screenState
    }

    SingleSlideLayout {
        anchors.fill: parent
        visible: screen.screenState.showsSingleSlide
        screenState: screen.screenState
        slide: screen.screenState.firstSlide
    }

    LoadingView {
        anchors.fill: parent
        visible: screen.screenState.showsLoading
        status: screen.screenState.loading
    }
}
