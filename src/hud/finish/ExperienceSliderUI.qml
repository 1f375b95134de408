import QtQuick
import engine.kit

// The level's medal and the bar of experience towards the next.
Item {
    id: root
    objectName: "experienceGain"

    property string level: "1"
    property string gained

    height: 88

    Bar { id: bar; objectName: "experience"; x: 72; y: 38; width: parent.width - 72; height: 32; ramp: "violet"; eased: false }
    Label { anchors { right: bar.right; bottom: bar.top; bottomMargin: 4 } text: root.gained; size: 24; color: Theme.textGood; outline: 2 }
    Heading { id: levelUpText; x: 96; y: 2; opacity: 0; text: "Level up!"; size: 28; outline: 2 }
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
        PopIn { target: medal; from: 1.7; duration: 450 }
        NumberAnimation { target: levelGlow; property: "opacity"; from: 1; to: 0; duration: 900 }
        NumberAnimation { target: levelUpText; property: "opacity"; from: 0; to: 1; duration: 150 }
        PopIn { target: levelUpText; from: 1.8; duration: 400 }
    }
}
