import QtQuick
import engine.kit
import rewards.tile

// One quest's card: its reward and points, its task, and its progress, claim button or tick.
Item {
    id: root

    required property var row
    readonly property bool claimable: row.state === "Claimable"
    readonly property bool done: row.state === "Claimed"

    signal claimed

    Panel {
        anchors { fill: parent; margins: 4 }
        solid: false
        trim: root.claimable ? Theme.textGold : Theme.line
        topColor: root.done ? Theme.well : Theme.ramps[root.claimable ? "pine" : root.row.ramp][root.claimable ? 1 : 2]

        Column {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            opacity: root.done ? 0.4 : 1

            LootItemUI { width: 80; enabled: false; reward: root.row.reward }
            Amount { anchors.horizontalCenter: parent.horizontalCenter; sprite: root.row.pointIcon; text: root.row.points }
        }
        Label {
            x: 108
            y: parent.height / 2 - 60
            width: parent.width - x - 12
            height: 56
            wrap: true
            verticalAlignment: Text.AlignVCenter
            outline: 2
            text: root.row.task
            color: root.done ? Theme.textMuted : Theme.text
        }
        Item {
            x: 106
            y: parent.height / 2 - 2
            width: parent.width - x - 12
            height: 64

            Bar {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 30
                visible: root.row.state === "Progress"
                eased: false
                value: root.row.progress
                maximum: root.row.goal
                text: root.row.progressText
            }
            GameButton {
                objectName: "claimQuest" + root.row.id
                anchors.fill: parent
                visible: root.claimable
                text: "Claim"
                ramp: "green"
                onTapped: root.claimed()
            }
            Amount {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.done
                sprite: "glyph/check-mark:green"
                text: "Claimed"
                color: Theme.textGood
            }
        }
    }
}
