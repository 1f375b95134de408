import QtQuick
import engine.kit
import foundation.cards
import rewards.tile

// Today's skill for real money: its card, and its price.
Dialog {
    id: root

    property string price
    property bool soldOut: false

    title: "Skill of the Day"
    panelWidth: 720
    panelHeight: 560

    SkillCard { id: card; objectName: "offeredSkill"; width: 320; height: parent.height; zoomable: true }
    Item {
        anchors { fill: parent; leftMargin: card.width + 24 }

        Shine { anchors.centerIn: icon; width: 300; color: card.rarityColor; visible: !root.soldOut }
        SkillIcon {
            id: icon

            anchors.horizontalCenter: parent.horizontalCenter
            y: 50
            width: 150
            card: card.card
            grey: root.soldOut
        }
        Ribbon { anchors.centerIn: icon; rotation: -10; visible: root.soldOut; text: "Sold out" }
        Label {
            y: 250
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrap: true
            text: "Learn it at once, with no shards to gather. Tomorrow brings another."
        }
        Label {
            objectName: "offerEnds"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: buy.top; bottomMargin: 12 }
            color: Theme.textGold
        }
        GameButton {
            id: buy
            objectName: "buySkillOffer"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 72
            ramp: root.soldOut ? "iron" : "gold"
            text: root.price
            textSize: Theme.fontHeading
        }
    }
}
