import QtQuick
import engine.kit
import modes.launch
import rewards.tile

// The store's first page: the display window, with the daily skill and the membership at its side.
Item {
    id: root

    property bool hasFeatured: false
    property var featured: ({})

    Panel {
        anchors { fill: parent; rightMargin: side.width + Theme.margin }
        visible: root.hasFeatured
        ornate: true
        topColor: Theme.ramps.violet[2]

        Item {
            id: showcase

            x: 4
            y: 4
            width: parent.width * 0.44
            height: parent.height - 8
            clip: true

            Shine { anchors.centerIn: parent; width: showcase.width; visible: !root.featured.soldOut }
            RewardIcon { anchors.centerIn: parent; width: 250; reward: root.featured }
        }
        Column {
            anchors {
                left: showcase.right
                right: parent.right
                rightMargin: 32
                verticalCenter: parent.verticalCenter
            }
            spacing: 14

            Ribbon { width: 280; text: "Special offer" }
            Heading {
                width: parent.width
                text: root.featured.name ?? ""
                size: 44
                outline: 3
            }
            Label { width: parent.width; wrap: true; rich: true; text: root.featured.description ?? "" }
            PossibleLoot { objectName: "displayItem"; width: parent.width; tileSize: 88 }
            GameButton {
                objectName: "displayWindow"
                width: 280
                height: 72
                textSize: Theme.fontHeading
                ramp: root.featured.soldOut ? "iron" : "gold"
                glyph: root.featured.soldOut ? "check-mark" : ""
                text: root.featured.soldOut ? "Bought" : ""
                cost: root.featured.soldOut ? "" : root.featured.price ?? ""
                costSprite: root.featured.priceSprite ?? ""
            }
        }
    }
    Column {
        id: side

        readonly property real cardHeight: (root.height - spacing) / 2

        anchors.right: parent.right
        width: 250
        spacing: 12

        StoreItemUI {
            objectName: "storeSkillOffer"
            width: side.width
            height: side.cardHeight
            soldOutText: "Unlocked"
        }
        StoreItemUI { objectName: "storeMembership"; width: side.width; height: side.cardHeight; soldOutText: "Active" }
    }
}
