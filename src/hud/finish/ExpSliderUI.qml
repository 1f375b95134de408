import QtQuick
import engine.kit

// The level's medal and the bar of experience towards the next.
Item {
    id: root
    objectName: "experienceGain"

    property int level: 1
    property string gained

    height: 88

    Bar { id: bar; objectName: "experience"; x: 72; y: 38; width: parent.width - 72; height: 32; ramp: "violet"; eased: false }
    Label { anchors { right: bar.right; bottom: bar.top; bottomMargin: 4 } text: root.gained; size: 24; color: Theme.textGood; outline: 2 }
    Label { id: levelUpText; x: 96; y: 2; opacity: 0; text: "Level up!"; title: true; size: 28; color: Theme.textGold; outline: 2 }
    Art { id: levelGlow; anchors.centerIn: medal; width: 220; opacity: 0; sprite: "ui/glow" }
    Art {
        id: medal
        width: 88
        sprite: "ui/medallion"

        Label { y: 18; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "Level"; size: Theme.fontSmall; color: Theme.textMuted }
        Label { y: 32; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: root.level; size: 30; outline: 2 }
    }
    ParallelAnimation {
        objectName: "levelUp"
        NumberAnimation { target: medal; property: "scale"; from: 1.7; to: 1; duration: 450; easing.type: Easing.OutBack }
        NumberAnimation { target: levelGlow; property: "opacity"; from: 1; to: 0; duration: 900 }
        NumberAnimation { target: levelUpText; property: "opacity"; from: 0; to: 1; duration: 150 }
        NumberAnimation { target: levelUpText; property: "scale"; from: 1.8; to: 1; duration: 400; easing.type: Easing.OutBack }
    }
}
