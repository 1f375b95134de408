import QtQuick
import engine.kit
import foundation.cards
import rewards.presentation
import rewards.tile

// One reward out of a chest, above the row of those revealed so far. A tap anywhere brings the next.
Item {
    id: root

    property var reward: ({})
    property string info
    property string counter
    property int pictureSize: 100
    property bool showsRarity: false
    property bool framed: false
    property bool isSkill: false
    property bool isLast: false
    readonly property color glow: showsRarity ? reward.color : Theme.text

    anchors.fill: parent

    Scrim { opacity: 0.94 }
    Blocker {}
    Tappable { objectName: "nextReward"; anchors.fill: parent; visible: !root.isLast; pressedScale: 1; sound: "" }

    Item {
        id: stage

        anchors { centerIn: parent; verticalCenterOffset: -56 }

        Shine { anchors.centerIn: parent; width: 680; color: root.glow }
        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -252
            text: root.info
            size: Theme.fontTitle
            outline: 3
        }
        Item {
            id: prize

            Item {
                visible: !root.isSkill

                Art { anchors.centerIn: parent; width: 290; visible: root.framed; sprite: root.reward.frame ?? "" }
                RewardIcon {
                    objectName: "rewardPicture"
                    anchors { centerIn: parent; verticalCenterOffset: root.framed ? 0 : -16 }
                    width: Math.round(root.pictureSize * 1.15) * 2
                    // The picture size already tells the kind and the slot: a tile's own scaling on top would size
                    // a worn kind by its slot twice, and show a sword at 152 and boots at 55 where the sizes say 130 and 80.
                    scale: 1
                    reward: root.reward
                }
                Ribbon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 140
                    width: 500
                    height: 72
                    text: root.reward.name ?? ""
                }
            }
            SkillCard {
                objectName: "rewardSkillCard"
                anchors { centerIn: parent; verticalCenterOffset: 20 }
                visible: root.isSkill
            }
        }
        Sparks { id: sparks; color: root.glow; reach: 380 }
        TrackerUI { objectName: "tracker"; anchors.horizontalCenter: parent.horizontalCenter; y: 212 }
        RewardItemDetailsUI { objectName: "rewardDetails"; x: 280; y: -170; visible: false }
    }

    Row {
        anchors { right: parent.right; rightMargin: Theme.margin }
        y: 12
        spacing: Theme.gap

        Dock { name: "reveal.gold"; width: 144; height: 56 }
        Dock { name: "reveal.gems"; width: 144; height: 56 }
    }
    Row {
        anchors { left: parent.left; bottom: parent.bottom; margins: 24 }
        spacing: 6
        scale: Math.min(1, (root.width - 520) / Math.max(1, width))
        transformOrigin: Item.Left

        // How many of the chest's rewards are out, before the row of them.
        Label { width: implicitWidth + Theme.gap; height: 72; visible: root.counter; text: root.counter; size: Theme.fontHeading; outline: 2 }
        Rows {
            objectName: "haul"

            LootItemUI {
                required property var row

                width: 72
                enabled: false
                reward: row
            }
        }
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
        spacing: Theme.margin

        Label { height: 72; visible: !root.isLast; text: "Tap for the next reward"; color: Theme.textMuted }
        GameButton {
            objectName: "showSkill"
            width: 200
            height: 72
            visible: root.isLast && root.isSkill
            text: "Show skill"
            ramp: "blue"
        }
        GameButton {
            objectName: "continue"
            width: 220
            height: 72
            visible: root.isLast
            text: "Continue"
            ramp: "green"
        }
    }

    ParallelAnimation {
        objectName: "reveal"

        ScriptAction { script: sparks.burst() }
        PopIn { target: prize; from: 0.15; duration: 440 }
        NumberAnimation { target: prize; property: "y"; from: 110; to: 0; duration: 380; easing.type: Easing.OutCubic }
    }
}
