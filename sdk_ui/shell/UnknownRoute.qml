import QtQuick

// What every route name outside the route table shows.
Text {
    text: "unknown route"
    color: "white"
    font.pixelSize: 14
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
