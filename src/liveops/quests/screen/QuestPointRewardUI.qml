import QtQuick
import engine.kit
import rewards.tile

// The bonus reward, and the points gathered towards it.
Panel {
    id: root

    property string heading
    property var reward: ({})
    property string pointIcon
    property string ramp: "blue"
    property int points
    property int price: 1
    readonly property bool claimable: points >= price

    anchors.fill: parent
    ornate: true
    topColor: Theme.ramps[ramp][2]

    QuestCaption { y: 20; height: 44; text: root.heading; title: true; size: Theme.fontTitle - 4; color: Theme.textGold }
    Shine { anchors.centerIn: prize; width: 260; visible: root.claimable }
    Art { anchors.centerIn: prize; width: 240; sprite: "ui/glow"; opacity: 0.45 }
    RewardIcon { id: prize; anchors { centerIn: parent; verticalCenterOffset: -84 } width: 176; reward: root.reward }
    QuestCaption { id: name; y: prize.y + prize.height + 12; height: 36; text: root.reward.name ?? ""; size: Theme.fontHeading }
    QuestCaption {
        y: name.y + 42
        height: 50
        wrap: true
        size: Theme.fontSmall
        color: Theme.textMuted
        text: root.claimable ? "Your bonus is ready!" : `Claim quests to gather ${root.price} points.`
    }
    Bar {
        anchors { left: claim.left; right: claim.right; bottom: claim.top; bottomMargin: 12 }
        ramp: "gold"
        value: root.points
        maximum: root.price
    }
    GameButton {
        id: claim
        objectName: "claimBonus"

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 22 }
        height: 72
        ramp: root.claimable ? "green" : "iron"
        costSprite: root.pointIcon
        cost: `${root.points}/${root.price}`
        textSize: Theme.fontHeading
        Accessible.name: "Claim the bonus"

        Glint { visible: root.claimable; interval: 3000 }
    }
}
