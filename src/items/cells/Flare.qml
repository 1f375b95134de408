pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// A burst of light and flying bits around its parent's centre; run `progress` from 0 to 1.
Item {
    id: root

    property real progress: 0
    property color color: Theme.textGold
    property string bit: "effects/spark"
    property real reach: 170

    anchors.centerIn: parent
    visible: progress > 0 && progress < 1
    opacity: Math.min(1, 3 * (1 - progress))

    Art {
        anchors.centerIn: parent
        width: 2 * root.reach
        sprite: "ui/rays"
        tint: root.color
        scale: 0.5 + 0.7 * root.progress
        rotation: 70 * root.progress
    }
    Repeater {
        model: 12

        Art {
            required property int index
            readonly property real distance: root.reach * (0.65 + 0.35 * (index % 2)) * Math.sqrt(root.progress)

            x: Math.cos(index * Math.PI / 6) * distance - width / 2
            y: Math.sin(index * Math.PI / 6) * distance - width / 2
            width: 40
            sprite: root.bit
            rotation: index * 50 + 200 * root.progress
            scale: 1.2 - 0.7 * root.progress
        }
    }
}
