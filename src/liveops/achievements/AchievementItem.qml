pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import rewards.tile

// One achievement: what it asks, what it gives, and its claim button.
Panel {
    id: root

    required property var row
    readonly property bool claimable: row.state === "Claimable"
    readonly property bool done: row.state === "Claimed"

    signal claimed

    height: 96
    solid: false
    trim: claimable ? Theme.textGold : Theme.line
    topColor: claimable ? Theme.ramps.pine[1] : done ? Theme.well : Theme.panelTop

    Well {
        x: 12
        y: 10
        width: 76
        height: 76

        Art { anchors.centerIn: parent; width: 68; sprite: root.row.icon; grey: root.done }
    }
    Row {
        x: 104
        y: 12
        spacing: 12

        Label {
            height: 34
            text: root.row.name
            title: true
            size: Theme.fontHeading - 2
            color: root.done ? Theme.textMuted : Theme.textGold
            outline: 2
        }
        Badge { y: 4; text: root.row.title; ramp: root.done ? "iron" : "slate" }
    }
    Label {
        x: 104
        y: 50
        width: prizes.x - x - Theme.gap
        height: 32
        rich: true
        text: root.row.description
        color: root.done ? Theme.textMuted : Theme.text
    }
    Row {
        id: prizes

        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap

        Repeater {
            model: root.row.rewards

            LootItemUI {
                required property var modelData

                width: 72
                enabled: false
                reward: modelData
            }
        }
        GameButton {
            objectName: "claimAchievement" + root.row.id
            y: 4
            width: 150
            visible: root.claimable
            text: "Claim"
            ramp: "green"
            onTapped: root.claimed()
        }
        Glyph { width: 64; visible: root.done; name: "check-mark"; ramp: "green" }
    }
}
