pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// A flash that swells and throws sparks as `progress` runs from 0 to 1.
Item {
    id: root

    required property Effect effect
    required property real progress
    property real size: 120
    property string sprite: effect.dyed("burst")
    readonly property real swell: effect.easeOut(progress)

    y: effect.chest
    visible: progress > 0 && progress < 1

    Art {
        x: -width / 2
        y: -height / 2
        width: root.size
        sprite: root.sprite
        scale: 0.35 + 0.8 * root.swell
        rotation: 25 * root.swell
        opacity: Math.min(1, 2.2 * (1 - root.progress))
    }
    Repeater {
        model: 6

        Art {
            required property int index
            readonly property real angle: index * Math.PI / 3 + 0.4 + root.effect.repeat
            readonly property real reach: root.size * (index % 2 ? 0.48 : 0.62) * root.swell

            x: Math.cos(angle) * reach - width / 2
            y: Math.sin(angle) * reach * 0.8 - height / 2
            width: 32
            sprite: root.effect.dyed("spark")
            scale: 1 - root.progress
        }
    }
}
