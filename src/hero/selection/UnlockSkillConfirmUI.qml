import QtQuick
import engine.kit
import rewards.presentation

// A locked skill and its price in shards.
Dialog {
    id: root

    property string name
    property string sprite
    property int rarity
    property color color: "white"
    property int shards

    title: "Unlock skill"
    panelWidth: 480
    panelHeight: 420

    Art { anchors.centerIn: icon; width: 240; sprite: "ui/glow-white"; tint: root.color }
    ItemFrame {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 128
        enabled: false
        sprite: root.sprite
        rarity: root.rarity
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 142
        text: root.name
        title: true
        size: Theme.fontHeading + 2
        color: root.color
        outline: 2
    }
    TrackerUI {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 192
        sprite: "rewards/skill-shard"
        text: root.shards
    }
    GameButton {
        objectName: "buySkill"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 280
        text: "Unlock"
        costSprite: "rewards/skill-shard"
        ramp: "violet"
    }
}
