pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The kinds of chest or egg that the player has, to choose among. A row: sprite, rarity, count, selected.
ScrollList {
    id: root

    signal chosen(int index)

    width: 112
    spacing: 0
    delegate: Item {
        id: cell

        required property var row
        required property int index

        width: root.width
        height: 104

        ItemFrame {
            objectName: root.objectName + cell.index
            anchors.centerIn: parent
            width: 92
            sprite: cell.row.sprite
            rarity: cell.row.rarity
            caption: "×" + cell.row.count
            selected: cell.row.selected
            onTapped: root.chosen(cell.index)
        }
    }
}
