import QtQuick
import engine.kit

// Slowly turning rays and a halo, behind something precious.
Item {
    id: root

    property color color: Theme.textGold

    implicitWidth: 480
    height: width

    Art {
        anchors.fill: parent
        sprite: "ui/rays-white"
        tint: root.color

        RotationAnimation on rotation {
            running: root.visible
            from: 0
            to: 360
            duration: 24000
            loops: Animation.Infinite
        }
    }
    Art {
        objectName: root.objectName ? root.objectName + "Halo" : ""
        anchors.centerIn: parent
        width: Math.round(root.width * 0.4) * 2
        sprite: "ui/glow-white"
        tint: root.color
    }
}
