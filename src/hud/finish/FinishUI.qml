pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import rewards.tile

// The result of a match: stars over a ribbon, the rewards, the experience bar, and the buttons that lead on.
Item {
    id: root

    property bool win: true
    property string header
    // The rooms reached of a raid, where a mode with stars shows them.
    property string roomText
    // -1 in a mode without stars.
    property int stars: -1
    property bool lootShown: false
    property bool buttonsHeld: false

    anchors.fill: parent

    Blocker {}
    Scrim { id: dim; opacity: 0.7 }
    // The balances that won gold and gems fly into.
    Row {
        anchors { right: parent.right; rightMargin: Theme.margin }
        y: 10
        spacing: Theme.gap

        Dock { name: "finish.gold"; width: 144; height: 56 }
        Dock { name: "finish.gems"; width: 144; height: 56 }
    }
    Item {
        id: sheet
        anchors { centerIn: parent; verticalCenterOffset: root.stars < 0 ? -44 : 0 }
        width: 720
        height: 616

        Art {
            x: (parent.width - width) / 2
            y: -190
            width: 620
            visible: root.win
            opacity: 0.55
            sprite: "ui/rays"

            RotationAnimation on rotation { running: root.visible && root.win; from: 0; to: 40; duration: 6000; easing.type: Easing.OutSine }
        }
        Panel { y: 146; width: parent.width; height: 382; ornate: true }
        Ribbon {
            x: (parent.width - width) / 2
            y: 104
            z: 1
            width: 500
            text: root.win ? "Victory!" : "Defeat"
            ramp: root.win ? "red" : "slate"
        }
        Heading {
            objectName: "roomText"
            x: 24
            y: 40
            width: parent.width - 48
            visible: root.roomText !== ""
            horizontalAlignment: Text.AlignHCenter
            text: root.roomText
            size: 44
        }
        Repeater {
            model: root.stars < 0 ? 0 : 3

            ResultStar {
                required property int index

                x: (sheet.width - width) / 2 + (index - 1) * 108
                y: index === 1 ? 0 : 26
                z: 2
                width: index === 1 ? 116 : 92
                rotation: (index - 1) * 14
                earned: index < root.stars
                animated: root.win
            }
        }
        Heading {
            x: 24
            y: 196
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            text: root.header
            size: 28
        }
        Well {
            x: 28
            y: 242
            width: parent.width - 56
            height: 168

            Label {
                anchors.centerIn: parent
                width: parent.width - 96
                visible: root.lootShown && rewards.count === 0
                horizontalAlignment: Text.AlignHCenter
                text: root.win ? "No loot this time." : "No loot this time.\nTry other skills or better gear, and come back stronger!"
                wrap: true
                color: Theme.textMuted
            }
            Row {
                anchors.centerIn: parent
                scale: Math.min(1, (parent.width - 16) / Math.max(1, width))

                Rows {
                    id: rewards
                    objectName: "rewards"

                    signal held(int index)
                    signal chosen(int index)

                    delegate: Item {
                        id: cell

                        required property var row
                        required property int index

                        width: 128
                        height: 144

                        SequentialAnimation on scale {
                            PropertyAction { value: 0 }
                            PauseAnimation { duration: 110 * Math.max(0, cell.index) }
                            NumberAnimation { from: 0; to: 1; duration: 320; easing.type: Easing.OutBack; easing.overshoot: 2.5 }
                        }
                        LootItemUI {
                            objectName: cell.row.widget
                            x: 16
                            y: 6
                            width: 96
                            reward: cell.row
                            holdable: true
                            onHeld: rewards.held(cell.index)
                            onTapped: rewards.chosen(cell.index)
                        }
                        Badge { anchors.horizontalCenter: parent.horizontalCenter; y: -6; visible: cell.row.isSkill; text: "New skill"; ramp: "violet" }
                        Label {
                            x: 2
                            y: 106
                            width: 124
                            height: 42
                            horizontalAlignment: Text.AlignHCenter
                            text: cell.row.name
                            wrap: true
                            size: Theme.fontSmall
                            color: cell.row.color
                        }
                    }
                }
            }
        }
        ExperienceSliderUI { x: 28; y: 428; width: parent.width - 60 }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.margin
            opacity: root.lootShown && !root.buttonsHeld ? 1 : 0
            visible: opacity > 0

            Behavior on opacity { NumberAnimation { duration: Theme.changeMs } }

            GameButton { objectName: "resultMenu"; width: 200; height: 72; text: "Menu"; glyph: "house"; ramp: next.visible || !root.win ? "slate" : "gold" }
            GameButton { objectName: "resultRestart"; width: 230; height: 72; text: root.win ? "Replay" : "Try again"; ramp: root.win ? "blue" : "gold" }
            GameButton { id: next; objectName: "resultNext"; width: 250; height: 72; text: "Next stage"; ramp: "gold" }
        }
    }
    ParallelAnimation {
        objectName: "open"
        NumberAnimation { target: dim; property: "opacity"; from: 0; to: 0.7; duration: 400 }
        NumberAnimation { target: sheet; property: "opacity"; from: 0; to: 1; duration: 200 }
        PopIn { target: sheet; from: root.win ? 0.7 : 1.15; duration: 380 }
    }
}
