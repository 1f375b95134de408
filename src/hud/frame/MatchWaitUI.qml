import QtQuick
import engine.kit

// The cover of a match that is still being prepared. It takes every touch.
Item {
    id: root
    anchors.fill: parent

    Blocker {}
    Art { anchors.fill: parent; sprite: "backdrops/arena"; cover: true }
    Scrim { opacity: 0.55 }
    Column {
        anchors.centerIn: parent
        spacing: Theme.margin

        Glyph {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 128
            name: "crossed-swords"
            ramp: "gold"

            Sway on scale { running: root.visible; from: 1; to: 1.1 }
        }
        Label { text: "Preparing Match"; title: true; size: 44; outline: 3 }
    }
    NumberAnimation { objectName: "leave"; target: root; property: "opacity"; to: 0; duration: 500 }
}
