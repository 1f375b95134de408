pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The chances of every chest and egg, side by side.
Dialog {
    title: "Chances"
    panelWidth: 1040
    panelHeight: 540

    ScrollGrid {
        id: grid
        objectName: "rarityInfoItems"

        anchors.fill: parent
        cellWidth: width / 4
        cellHeight: 218
        delegate: Item {
            id: cell

            required property var row

            width: grid.cellWidth
            height: 218

            Well { anchors { fill: parent; margins: 5 } }
            Art { x: 12; y: 14; width: 72; sprite: cell.row.icon }
            Label { x: 90; y: 14; width: parent.width - 102; height: 72; text: cell.row.name; color: Theme.textGold }
            Label { x: 22; y: 96; width: parent.width - 44; text: cell.row.odds; rich: true; wrap: true }
        }
    }
}
