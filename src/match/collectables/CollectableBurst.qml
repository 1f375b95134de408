pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// A pick-up that swells and goes up in sparks.
Item {
    id: root

    property string sprite
    property string ramp: "gold"
    property real progress: 0

    opacity: 1 - progress * progress

    Art { x: -28; y: -60 - 50 * root.progress; width: 56; scale: 1 + 0.5 * root.progress; sprite: root.sprite }
    Repeater {
        model: 7

        Art {
            required property int index

            x: -14 + Math.cos(index * 0.9) * 62 * root.progress
            y: -48 + Math.sin(index * 0.9) * 52 * root.progress
            width: 28
            sprite: "effects/spark:flame=" + root.ramp
        }
    }
    NumberAnimation { objectName: "play"; target: root; property: "progress"; from: 0; to: 1; duration: 480; easing.type: Easing.OutCubic }
}
