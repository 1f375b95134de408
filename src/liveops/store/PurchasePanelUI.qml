pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import foundation.cards
import modes.launch
import rewards.tile

// One product with its price, and for a bundle what it holds.
Item {
    id: root

    property var offer: ({})
    property string description
    property string odds
    /// Set by the panel that opens it: the store's own asks at 1.2, the offer away from the store at 1.1.
    property real bundleScale: 1

    anchors.fill: parent

    Dialog {
        title: root.offer.name ?? ""
        panelWidth: 740
        panelHeight: 420

        Well {
            id: showcase

            width: 250
            height: parent.height
            clip: true

            Shine { anchors.centerIn: parent; width: 380; opacity: 0.7 }
            RewardIcon {
                anchors.centerIn: parent
                width: 180
                reward: root.offer
                boost: root.offer.bundle ? root.bundleScale : 1
            }
            Badge {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 16 }
                visible: text !== ""
                text: root.offer.info ?? ""
            }
        }
        Column {
            anchors { left: showcase.right; leftMargin: 24; right: parent.right }
            spacing: 14

            Label { width: parent.width; wrap: true; rich: true; text: root.description }
            Label {
                width: parent.width
                visible: text !== ""
                wrap: true
                rich: true
                text: root.odds
                size: Theme.fontBody - 2
            }
            PossibleLoot { objectName: "bundleItem"; width: parent.width; tileSize: 76 }
        }
        Row {
            anchors { right: parent.right; bottom: parent.bottom }
            spacing: Theme.margin

            GameButton { objectName: "bundleDetails"; width: 160; text: "Details"; glyph: "magnifying-glass" }
            GameButton {
                objectName: "confirmPurchase"
                width: 242
                ramp: root.offer.premium ? "gold" : "green"
                text: "Buy"
                cost: root.offer.price ?? ""
                costSprite: root.offer.priceSprite ?? ""
            }
        }
    }
    Tappable {
        objectName: "hideBundleDetails"
        anchors.fill: parent
        visible: skills.count > 0
        pressedScale: 1

        Scrim { opacity: 0.9 }
        Row {
            anchors.centerIn: parent
            spacing: Theme.margin
            enabled: false

            Rows {
                id: skills
                objectName: "bundleSkills"

                SkillCard {
                    required property var row

                    height: 460
                    card: row.card
                }
            }
        }
    }
}
