import QtQuick
import SdkUi

// The view of one route: the outer fade follows the route's own entrance, the inner one the
// route pushed on top of it.
RouteItem {
    id: route

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    opacity: entrance
    visible: opacity > 0
    screen: loader.item

    Item {
        anchors.fill: parent
        opacity: 1 - route.coverage
        visible: opacity > 0

        Loader {
            id: loader

            anchors.fill: parent
            source: route.content
        }
    }
}
