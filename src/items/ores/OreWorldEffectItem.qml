import QtQuick
import engine.kit

// A piece of ore or currency in flight over the board.
Item {
    id: root

    property string sprite
    property color trailColor: "white"

    z: 100000

    Art { anchors.centerIn: parent; width: 72; sprite: "ui/glow"; tint: root.trailColor }
    Art {
        anchors.centerIn: parent
        width: 36
        sprite: root.sprite

        RotationAnimation on rotation { running: root.visible; from: 0; to: 360; duration: 900; loops: Animation.Infinite }
    }
}
