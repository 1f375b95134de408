import QtQuick
import engine.kit
import rewards.tile

// A reward that bursts onto the screen, over whatever gave it.
Item {
    id: root

    property var reward: ({})
    property int waiting: 0

    anchors.fill: parent

    Scrim { id: dim; opacity: 0.84 }
    Tappable { objectName: "obtainedItem"; anchors.fill: parent; pressedScale: 1; sound: "" }

    Item {
        id: prize

        anchors { centerIn: parent; verticalCenterOffset: -40 }

        Shine { objectName: "rewardShine"; anchors.centerIn: parent; width: 560; color: root.reward.rarity ? root.reward.color : Theme.textGold }
        // It comes in dissolving; the renderer draws no dissolving material, so here by its opacity.
        RewardIcon {
            property real dissolveProgress: 0
            property bool dissolving: false

            objectName: "rewardIcon"
            anchors.centerIn: parent
            width: 200
            opacity: 1 - dissolveProgress
            reward: root.reward
        }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 122
            width: 520
            height: 76
            text: root.reward.name ?? ""
        }
        Sparks { id: sparks; objectName: "rewardSparks"; reach: 300 }
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 48 }
        visible: root.waiting > 0
        text: `Tap for the next reward (${root.waiting} more)`
        color: Theme.textMuted
    }

    SequentialAnimation {
        objectName: "daily_reward_effect"

        PropertyAction { target: root; property: "opacity"; value: 1 }
        ScriptAction { script: sparks.burst() }
        PopIn { target: prize; from: 0.2; duration: 420 }
        PauseAnimation { duration: 1100 }
    }
    ParallelAnimation {
        objectName: "reward_effect_hide"

        NumberAnimation { target: prize; property: "scale"; to: 0.4; duration: 260; easing.type: Easing.InBack }
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: 260; easing.type: Easing.InQuad }
    }
}
