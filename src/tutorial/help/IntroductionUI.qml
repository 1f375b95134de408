import QtQuick
import engine.kit

// A band of light with the greeting, which comes and goes by itself.
Item {
    id: root

    anchors.fill: parent
    opacity: 0

    Blocker {}
    Scrim { opacity: 0.75 }
    Art { id: rays; anchors.centerIn: parent; width: 620; sprite: "ui/rays"; opacity: 0.5 }
    Column {
        id: greeting

        anchors.centerIn: parent

        Glyph { anchors.horizontalCenter: parent.horizontalCenter; width: 128; name: "sands-of-time"; ramp: "gold" }
        Heading {
            objectName: "welcome"
            width: 1100
            height: 96
            horizontalAlignment: Text.AlignHCenter
            size: 64
            outline: 4
        }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: "It's your turn."; size: Theme.fontHeading; outline: 2 }
    }
    ParallelAnimation {
        objectName: "play"

        NumberAnimation { target: rays; property: "rotation"; from: 0; to: 30; duration: 2400 }
        PopIn { target: greeting; from: 0.6; duration: 500 }
        SequentialAnimation {
            NumberAnimation { target: root; property: "opacity"; to: 1; duration: 250 }
            PauseAnimation { duration: 1800 }
            NumberAnimation { target: root; property: "opacity"; to: 0; duration: 350 }
        }
    }
}
