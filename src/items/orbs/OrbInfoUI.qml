import QtQuick
import engine.kit
import items.cells
import items.upgrades

// One orb: what it does, and its price or the item that it sits on.
DetailsPanel {
    id: root

    property var orb: ({})
    property string name
    property string description
    property string attachment
    readonly property bool crafted: orb.crafted ?? false

    Art {
        anchors.centerIn: picture
        width: 210
        visible: root.crafted
        sprite: "ui/rays"
        tint: Theme.rarityColors[root.rarity]
    }
    OrbIcon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: 112; orb: root.orb }
    GameButton {
        objectName: "closeOrb"
        anchors.right: parent.right
        Accessible.name: "Close"

        Art { anchors { centerIn: parent; verticalCenterOffset: -3 } width: 30; sprite: "ui/cross" }
    }
    Label {
        y: 134
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.name
        title: true
        size: Theme.fontHeading
        color: Theme.rarityColors[root.rarity]
        outline: 2
    }
    RarityBadge { anchors.horizontalCenter: parent.horizontalCenter; y: 174; rarity: root.rarity }
    Tappable {
        objectName: "orbDescription"
        anchors { fill: parent; topMargin: 210; bottomMargin: root.crafted ? 76 : 162 }
        pressedScale: 1

        Well { anchors.fill: parent }
        Label {
            anchors { fill: parent; margins: 10 }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: root.description
            rich: true
            wrap: true
            size: Theme.fontBody - 1
        }
    }
    PriceLines {
        objectName: "price"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: craft.top; bottomMargin: Theme.gap }
        visible: !root.crafted
        cellWidth: 98
    }
    GameButton {
        id: craft
        objectName: "craft"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: !root.crafted
        ramp: "gold"
        glyph: "anvil"
        text: "Craft"
    }
    Tappable {
        objectName: "attachedItem"
        anchors.fill: craft
        visible: root.crafted

        Label {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: root.attachment
            rich: true
            wrap: true
        }
    }
}
