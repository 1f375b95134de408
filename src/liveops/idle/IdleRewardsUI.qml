import QtQuick
import engine.kit
import rewards.tile

// The gold that has piled up, and how fast it does.
Dialog {
    id: root

    property var reward: ({})
    property string rate

    title: "Idle Rewards"
    panelWidth: 640
    panelHeight: 370

    Well {
        id: showcase

        width: 230
        height: parent.height
        clip: true

        Shine { anchors.centerIn: parent; width: 340; opacity: 0.7 }
        LootItemUI { anchors.centerIn: parent; width: 140; reward: root.reward; enabled: false }
    }
    Column {
        anchors { left: showcase.right; leftMargin: 24; right: parent.right }
        spacing: 18

        Label {
            width: parent.width
            wrap: true
            text: "While you play, another stack of gold turns up every two minutes."
        }
        Amount { sprite: root.reward.icon ?? ""; text: root.rate; size: Theme.fontHeading; color: Theme.textGold }
        Bar { objectName: "idleStacks"; width: parent.width; height: 30; ramp: "gold" }
    }
    GameButton {
        objectName: "claimIdle"
        anchors { left: showcase.right; leftMargin: 24; right: parent.right; bottom: parent.bottom }
        ramp: "gold"
        text: "Claim"
    }
}
