import QtQuick
import engine.kit

// The cover of a match that is still being prepared. It takes every touch.
Item {
    id: root
    anchors.fill: parent

    Blocker {}
    Art { anchors.fill: parent; sprite: "backdrops/arena"; cover: true }
    Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.55 }
    Column {
        anchors.centerIn: parent
        spacing: Theme.margin

        Glyph {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 128
            name: "crossed-swords"
            ramp: "gold"

            SequentialAnimation on scale {
                running: root.visible
                loops: Animation.Infinite
                NumberAnimation { to: 1.1; duration: 600; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 600; easing.type: Easing.InOutSine }
            }
        }
        Label { text: "Preparing Match"; title: true; size: 44; outline: 3 }
    }
    NumberAnimation { objectName: "leave"; target: root; property: "opacity"; to: 0; duration: 500 }
}
