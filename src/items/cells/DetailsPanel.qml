import QtQuick
import engine.kit

// The right-hand panel of a hero category, lit in the colour of what it shows. Children fill it, inside a margin.
Panel {
    id: root

    property int rarity: 0
    default property alias content: body.data

    // For a change of subject.
    function flourish() { settle.restart() }

    anchors { top: parent?.top; right: parent?.right; bottom: parent?.bottom }
    width: 340
    ornate: true
    topColor: ["#454d78", "#27508f", "#573192", "#8a4030"][rarity]

    Item {
        id: body
        anchors { fill: parent; margins: Theme.margin }
    }
    NumberAnimation { id: settle; target: body; property: "opacity"; from: 0.3; to: 1; duration: Theme.changeMs }
}
