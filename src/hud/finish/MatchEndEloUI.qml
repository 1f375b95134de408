import QtQuick
import engine.kit

// The winner's and the loser's line, each with an arrow for the way that the rating went.
Column {
    id: root

    property var winner: ({ name: "", change: "" })
    property var loser: ({ name: "", change: "" })
    property bool draw: false

    component Line: Well {
        id: line

        property var entry
        property bool up: false
        property bool level: false

        width: parent.width
        height: 62

        Glyph { x: 12; y: 11; width: 40; visible: !line.level; name: "upgrade"; ramp: line.up ? "green" : "red"; rotation: line.up ? 0 : 180 }
        Label { x: 64; width: change.x - 76; height: parent.height; text: line.entry.name; size: Theme.fontHeading }
        Label {
            id: change
            x: parent.width - width - Theme.margin
            height: parent.height
            text: line.entry.change
            color: line.level ? Theme.textMuted : line.up ? Theme.textGood : Theme.textBad
        }
    }

    width: parent.width
    spacing: Theme.gap

    Line { entry: root.winner; up: true; level: root.draw }
    Line { entry: root.loser; level: root.draw }
}
