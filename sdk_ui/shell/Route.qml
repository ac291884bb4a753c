import QtQuick

// One route: its screen inside two nested fades. The outer one follows the route's own entrance,
// the inner one the entrance of the route pushed on top of it, so a push cross-fades the new
// screen in over the old one and a pop does the reverse. A covered route stays alive.
Item {
    id: route

    // The screen's component file.
    property url content
    // The route pushed on top of this one, if any.
    property Route above: null
    // The first route of the module is shown at once; every later one fades in.
    property bool instant: false
    // 0 before the push, 1 once shown; runs back to 0 when the route is popped.
    property real entrance: 0
    readonly property bool leaving: leave.running

    // The exit fade has finished; the route can go.
    signal exitFinished

    function pop() {
        enter.stop();
        leave.start();
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    opacity: entrance
    visible: opacity > 0

    Item {
        anchors.fill: parent
        opacity: 1 - (route.above ? route.above.entrance : 0)
        visible: opacity > 0

        Loader {
            anchors.fill: parent
            source: route.content
        }
    }

    Component.onCompleted: {
        if (instant)
            entrance = 1;
        else
            enter.start();
    }

    NumberAnimation {
        id: enter

        target: route
        property: "entrance"
        from: 0
        to: 1
    }

    NumberAnimation {
        id: leave

        target: route
        property: "entrance"
        to: 0
        onFinished: route.exitFinished()
    }
}
