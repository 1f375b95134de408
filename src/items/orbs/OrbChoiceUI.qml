pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import items.cells

// The crafted orbs to choose from, after the entry that empties the socket.
Dialog {
    title: "Choose an Orb"
    panelWidth: 870
    panelHeight: 130 + grid.cellHeight * Math.min(3, Math.ceil(grid.count / 7))

    ScrollGrid {
        id: grid
        objectName: "choices"

        signal picked(int index)
        signal held(int index)

        anchors { fill: parent; bottomMargin: 30 }
        cellWidth: 117
        cellHeight: 144

        delegate: Item {
            id: place

            required property var row
            required property int index

            width: grid.cellWidth
            height: grid.cellHeight

            Card {
                objectName: place.row.widget
                anchors.centerIn: parent
                holdable: place.index > 0
                rarity: place.row.rarity
                name: place.row.name
                chosen: place.row.inUse
                onTapped: grid.picked(place.index)
                onHeld: grid.held(place.index)

                OrbIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 14
                    width: 76
                    opacity: place.row.inUse ? 0.4 : 1
                    socket: place.index === 0
                    orb: place.row.orb
                }
            }
        }
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        text: grid.count > 1 ? "Hold an orb to see what it does." : "Craft orbs on the Orbs tab first."
        size: Theme.fontSmall + 2
        color: Theme.textMuted
    }
}
