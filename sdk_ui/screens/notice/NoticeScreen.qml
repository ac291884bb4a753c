import QtQuick
import SdkUi

// A notice; its view comes later.
Item {
    readonly property NoticeScreenState screenState: NoticeScreenState {}
}
