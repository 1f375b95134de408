import QtQuick
import engine.kit

// Slowly turning rays and a halo, behind something precious.
Item {
    id: root

    property color color: Theme.textGold

    implicitWidth: 480
    height: width

    // On the idle clock's ticks: turned by an animation of its own, a shine left on screen, as on a reward that waits to
    // be claimed, would have the still screen drawn again every frame.
    Art {
        anchors.fill: parent
        sprite: "ui/rays-white"
        tint: root.color
        rotation: root.visible ? Ambient.loop(24000) * 360 : 0
    }
    Art {
        objectName: root.objectName ? root.objectName + "Halo" : ""
        anchors.centerIn: parent
        width: Math.round(root.width * 0.4) * 2
        sprite: "ui/glow-white"
        tint: root.color
    }
}
