import QtQuick

// The bare window of the benchmark: the kinds of items the module's screens are made of, in
// plain Qt Quick, with nothing of the module. Swiping moves the paged pictures; scrolling moves
// the column of texts.
Item {
    id: scene

    property string heading: "Bare heading"
    property bool scrolling: false
    // Only the first scene has a spinner, as only the loading screen has one.
    property bool spinning: true

    anchors.fill: parent

    ListView {
        id: pages

        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds
        interactive: !scene.scrolling
        model: 4

        delegate: Image {
            width: pages.width
            height: pages.height
            source: "qrc:/baseline/bg.vertical.png"
            fillMode: Image.PreserveAspectCrop
            horizontalAlignment: Image.AlignHCenter
            verticalAlignment: Image.AlignTop
        }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: "#00000000"
            }
            GradientStop {
                position: 0.5
                color: "#c0000000"
            }
        }
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 80
        flickableDirection: Flickable.VerticalFlick
        interactive: scene.scrolling
        enabled: scene.scrolling

        Column {
            id: column

            x: 20
            y: 40
            width: scroller.width - 40
            spacing: 20

            Text {
                width: parent.width
                text: scene.heading
                color: "white"
                font.pixelSize: 24
                font.bold: true
                wrapMode: Text.Wrap
            }

            Repeater {
                model: 12

                Column {
                    required property int index

                    width: column.width
                    spacing: 5

                    Text {
                        text: "Section " + parent.index
                        color: "white"
                        font.pixelSize: 16
                    }

                    Text {
                        width: parent.width
                        text: "A paragraph of body text that wraps over several lines, as the explanations of a form do."
                        color: "#a8a8a8"
                        font.pixelSize: 14
                        lineHeight: 1.3
                        wrapMode: Text.Wrap
                    }

                    Rectangle {
                        width: parent.width
                        height: 50
                        radius: 5
                        color: "#80000000"
                        border.color: "#505050"

                        TextInput {
                            anchors.fill: parent
                            anchors.margins: 15
                            color: "white"
                            font.pixelSize: 14
                            text: "typed text"
                        }
                    }
                }
            }
        }
    }

    Item {
        anchors.centerIn: parent
        visible: scene.spinning
        width: 40
        height: 40

        Rectangle {
            anchors.fill: parent
            radius: 20
            color: "transparent"
            border.color: "white"
            border.width: 3

            Rectangle {
                width: 8
                height: 8
                radius: 4
                color: "white"
            }

            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
                running: scene.spinning
            }
        }
    }
}
