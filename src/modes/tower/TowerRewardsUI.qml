pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import rewards.tile

// What the tower can drop at this height, the likeliest first.
Dialog {
    panelWidth: 860
    panelHeight: 560

    Well {
        anchors.fill: parent

        ScrollGrid {
            id: drops

            objectName: "drops"
            anchors { fill: parent; margins: Theme.gap }
            cellWidth: Math.floor(width / 2)
            cellHeight: 72
            delegate: Item {
                id: drop

                required property var row

                width: drops.cellWidth
                height: 64

                LootItemUI { width: 64; reward: drop.row; enabled: false }
                Label { x: 74; width: rate.x - x - Theme.gap; height: parent.height; text: drop.row.name; color: drop.row.color; size: 18 }
                Label { id: rate; x: parent.width - width - 24; height: parent.height; text: drop.row.rate; rich: true }
            }
        }
    }
}
