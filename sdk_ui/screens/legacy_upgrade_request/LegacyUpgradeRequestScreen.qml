import QtQuick
import SdkUi

// The legacy upgrade request form; its view comes later.
Item {
    readonly property LegacyUpgradeRequestScreenState screenState: LegacyUpgradeRequestScreenState {}
}
