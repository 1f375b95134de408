pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import items.cells

// The grid of the player's recipes and orbs.
Item {
    anchors.fill: parent

    DetailsHint { glyph: "crystal-ball"; text: "Craft orbs from ores, and set them in the sockets of your items." }
    CollectionPanel {
        id: panel
        gridName: "orbs"
        minCellWidth: 116
        cellHeight: 144
        emptyGlyph: "scroll-unfurled"
        emptyText: "No recipes yet. Find them in chests and on your adventures."

        delegate: Item {
            id: place

            required property var row
            required property int index

            width: panel.cellWidth
            height: panel.cellHeight

            Card {
                objectName: "orb" + place.row.id
                anchors.centerIn: parent
                rarity: place.row.rarity
                name: place.row.name
                selected: place.row.selected
                isNew: place.row.isNew
                onTapped: panel.pick(place.index)

                OrbIcon { anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: 76; orb: place.row.orb }
                Badge { x: 70; y: 62; height: 30; visible: place.row.craftable; ramp: "green"; glyph: "anvil" }
            }
        }

        GameButton { objectName: "ores"; glyph: "ore"; text: "Ores" }
        Dropdown { objectName: "sortOrder"; anchors.right: parent.right; width: 180; glyph: "stack"; opensUp: true }
    }
}
