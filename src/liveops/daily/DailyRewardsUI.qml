pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import rewards.presentation

// The login ladder: a card for each day, over the road that the streak has come.
Dialog {
    id: root

    property string day
    // Today's reward is still to be claimed.
    property bool waiting: false

    title: "Daily Rewards"
    panelWidth: 1130
    panelHeight: 470

    Well {
        width: parent.width
        height: 280

        ScrollList {
            id: days
            objectName: "days"

            signal claimed

            anchors { fill: parent; leftMargin: 6; rightMargin: 6 }
            orientation: ListView.Horizontal
            spacing: 0
            delegate: Item {
                id: step
                objectName: "day" + (index + 1)

                required property var row
                required property int index

                width: 164
                height: days.height

                RewardItemUI {
                    objectName: "dailyReward" + (step.index + 1)
                    x: 8
                    y: step.row.claimable ? 12 : 22
                    width: 148
                    height: 180
                    reward: step.row.reward
                    claimable: step.row.claimable
                    claimed: step.row.reached && !step.row.claimable
                    onTapped: days.claimed()
                }
                Rectangle {
                    x: -step.width / 2 + mark.width / 2
                    y: mark.y + 18
                    width: step.width - mark.width
                    height: 12
                    visible: step.index > 0
                    color: step.row.reached ? Theme.textGold : Theme.line
                }
                Badge {
                    id: mark

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 216
                    width: 48
                    height: 48
                    ramp: step.row.reached ? "gold" : "slate"

                    Label { anchors.centerIn: parent; text: step.index + 1; size: Theme.fontBody + 2; outline: 2 }
                }
            }
        }
    }
    Column {
        anchors { left: parent.left; leftMargin: 8; bottom: parent.bottom }

        Label { text: root.day; size: Theme.fontTitle - 2; outline: 2 }
        Label {
            text: "Come back every day, or the ladder starts over."
            size: Theme.fontSmall + 2
            color: Theme.textMuted
        }
    }
    Label {
        objectName: "nextReward"
        anchors { right: claim.left; rightMargin: Theme.margin; top: claim.top }
        visible: !root.waiting
        color: Theme.textGold
    }
    GameButton {
        id: claim
        objectName: "claimDaily"
        anchors { right: parent.right; bottom: parent.bottom }
        width: 240
        height: 72
        ramp: root.waiting ? "gold" : "iron"
        text: root.waiting ? "Claim" : "Claimed"
        textSize: Theme.fontHeading
    }
}
