import QtQuick
import engine.kit

// Slowly turning rays and a halo, behind something precious.
Item {
    id: root

    property color color: Theme.textGold

    implicitWidth: 480
    height: width
    // The rays fade out within the circle that their square holds, so turned they still show whole in it, and a turn
    // marks no more of the screen to be drawn again than the square.
    clip: true

    Art {
        anchors.fill: parent
        sprite: "ui/rays-white"
        tint: root.color
        // They turn on every other tick of the idle clock, so that a still screen is not drawn again for them every
        // frame, nor a turn of theirs cost more than the rest of it.
        rotation: root.visible ? Math.floor(Ambient.loop(24000) * 120) * 3 : 0
    }
    Art {
        objectName: root.objectName ? root.objectName + "Halo" : ""
        anchors.centerIn: parent
        width: Math.round(root.width * 0.4) * 2
        sprite: "ui/glow-white"
        tint: root.color
    }
}
