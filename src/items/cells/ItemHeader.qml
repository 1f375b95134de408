import QtQuick
import engine.kit

// An item's cell beside its name, rarity, slot and gear score, from InventoryItemUI::DescribeHeader.
Item {
    id: root

    property var header: ({})

    implicitHeight: 112

    ItemCell {
        id: picture
        width: 112
        enabled: false
        cell: root.header.cell
    }
    Label {
        anchors { left: picture.right; leftMargin: 10; right: parent.right }
        height: 56
        verticalAlignment: Text.AlignVCenter
        text: root.header.name ?? ""
        title: true
        wrap: true
        size: Theme.fontHeading - 3
        color: Theme.rarityColors[root.header.rarity ?? 0]
        outline: 2
    }
    Row {
        anchors { left: picture.right; leftMargin: 10 }
        y: 58
        spacing: Theme.gap

        RarityBadge { rarity: root.header.rarity ?? 0 }
        Label { height: 26; text: root.header.slot ?? ""; size: Theme.fontSmall }
    }
    GearScore {
        anchors { left: picture.right; leftMargin: 10 }
        y: 86
        visible: text !== ""
        text: root.header.gearScore ?? ""
    }
}
