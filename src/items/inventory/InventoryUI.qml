pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import items.cells

// The grid of owned items, free slots and the cell that sells more.
CollectionPanel {
    id: root

    gridName: "inventory"
    emptyGlyph: "magnifying-glass"
    emptyText: "No item passes the filters."

    delegate: Item {
        id: place

        required property var row
        required property int index

        width: root.cellWidth
        height: root.cellHeight

        ItemCell {
            objectName: place.row.name ?? ""
            anchors.centerIn: parent
            enabled: objectName !== ""
            sound: "select"
            cell: place.row
            emptyGlyph: place.row.sellsSlots ? "health-normal" : ""
            emptyRamp: "green"
            onTapped: root.pick(place.index)
        }
    }

    Label { objectName: "space"; x: 4; height: parent.height; color: Theme.textMuted }
    Row {
        anchors.right: parent.right
        spacing: Theme.gap

        GameButton { objectName: "materialsButton"; glyph: "ore"; Accessible.name: "Materials" }
        GameButton { objectName: "filters"; width: 150; glyph: "stack" }
    }
}
