pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import items.cells

// An item with its sockets, each a button that opens the choice of orbs.
DetailsPanel {
    id: root

    property var header: ({})

    signal socketPicked(int index)

    rarity: header.rarity ?? 0

    ItemHeader { width: parent.width; header: root.header }
    Column {
        y: 126
        spacing: Theme.gap

        Rows {
            objectName: "sockets"

            Tappable {
                id: socket

                required property var row
                required property int index

                objectName: "socket" + index
                width: root.width - 2 * Theme.margin
                height: 148
                onTapped: root.socketPicked(index)

                Well { anchors.fill: parent }
                OrbIcon {
                    x: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: 88
                    socket: true
                    orb: socket.row.orb

                    Glyph { anchors.centerIn: parent; visible: socket.row.name === ""; name: "health-normal"; ramp: "green" }
                }
                Column {
                    anchors { left: parent.left; right: parent.right; leftMargin: 102; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    spacing: 2

                    Label { width: parent.width; visible: text !== ""; text: socket.row.name; color: Theme.rarityColors[socket.row.rarity] }
                    Label { width: parent.width; height: Math.min(implicitHeight, 78); visible: text !== ""; text: socket.row.description; rich: true; wrap: true; size: Theme.fontSmall }
                    Label { text: socket.row.info; size: Theme.fontSmall + 1; color: Theme.textGold }
                }
            }
        }
    }
    GameButton {
        objectName: "doneWithOrbs"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        ramp: "green"
        text: "Done"
    }
}
