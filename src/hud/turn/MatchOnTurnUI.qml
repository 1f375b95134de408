import QtQuick
import engine.kit

// The banner that sweeps across the top of the board when a player's turn begins.
Item {
    id: root

    property string text
    property color color: "white"

    x: Math.round((parent.width - width) / 2)
    y: 14
    width: 420
    height: 80

    Ribbon {
        id: ribbon
        width: root.width
        text: root.text
        ramp: "steel"
        textColor: root.color
    }
    SequentialAnimation {
        objectName: "head_change_turn"

        ParallelAnimation {
            NumberAnimation { target: ribbon; property: "x"; from: -260; to: 0; duration: 220; easing.type: Easing.OutBack }
            NumberAnimation { target: ribbon; property: "opacity"; from: 0; to: 1; duration: 140 }
        }
        PauseAnimation { duration: 480 }
        ParallelAnimation {
            NumberAnimation { target: ribbon; property: "x"; to: 260; duration: 160; easing.type: Easing.InCubic }
            NumberAnimation { target: ribbon; property: "opacity"; to: 0; duration: 160 }
        }
    }
}
