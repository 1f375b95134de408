import QtQuick
import engine.kit

// The offer beside the victory panel: a video for the same rewards again.
Panel {
    id: root

    property bool claimed: false

    anchors { centerIn: parent; horizontalCenterOffset: 494; verticalCenterOffset: 10 }
    width: 232
    height: 268
    ornate: true
    onVisibleChanged: if (visible) popIn.restart()

    Art { anchors.centerIn: gift; width: 200; sprite: "ui/glow" }
    Art {
        id: gift
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        width: 112
        sprite: "rewards/gift"
        grey: root.claimed
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 132
        text: root.claimed ? "Rewards doubled" : "Watch a video"
        color: Theme.textMuted
    }
    Bar {
        objectName: "doubleRewardsCooldown"
        x: 20
        y: 164
        width: 192
        height: 14
        ramp: "blue"
        visible: value > 0
    }
    GameButton { objectName: "doubleRewards"; x: 16; y: 186; width: 200; ramp: "green"; glyph: "clapperboard" }
    PopIn { id: popIn; target: root; from: 0.3; duration: 360 }
}
