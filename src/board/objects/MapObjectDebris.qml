pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The pieces of a broken map object, thrown outward.
Item {
    id: root

    property string sprite
    property real time: 0

    Repeater {
        model: 8

        Art {
            required property int index
            readonly property real angle: index * Math.PI / 4

            x: -width / 2 + Math.cos(angle) * root.time * 72
            y: -56 + Math.sin(angle) * root.time * 52 + root.time * root.time * 24
            width: index % 2 ? 36 : 52
            sprite: root.sprite
            rotation: index * 45 + root.time * 160
            opacity: Math.min(1, 3 * (1 - root.time))
        }
    }
    NumberAnimation { objectName: "play"; target: root; property: "time"; from: 0; to: 1; duration: 600; easing.type: Easing.OutCubic }
}
