pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import rewards.tile

// The tiles of what a battle can drop; PossibleLootUI.h fills them. Holding one explains it.
Flow {
    id: root

    property alias rows: tiles.rows
    property int tileSize: 64

    signal inspected(int index, string widget)

    spacing: 6

    Rows {
        id: tiles

        LootItemUI {
            id: tile

            required property var row
            required property int index

            objectName: root.objectName + index
            width: root.tileSize
            reward: row
            holdable: true
            onHeld: root.inspected(index, objectName)

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -8
                spacing: -4

                Repeater {
                    model: tile.row.stars

                    Art { width: 22; sprite: "ui/star" }
                }
            }
        }
    }
}
