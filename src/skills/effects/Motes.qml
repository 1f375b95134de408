pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// Small pictures that rise around the target, circling it `turns` times on the way.
Repeater {
    id: root

    required property Effect effect
    property string sprite: effect.dyed("spark")
    property real size: 34
    property real turns: 0

    model: 7

    Art {
        required property int index
        readonly property real life: root.effect.span(index * 0.05, 0.7 + index * 0.05)
        readonly property real angle: index * 2.4 + life * root.turns * 2 * Math.PI

        x: Math.cos(angle) * 40 - width / 2
        y: 10 + Math.sin(angle) * 14 - 84 * life - height / 2
        width: root.size
        sprite: root.sprite
        scale: Math.sin(life * Math.PI)
    }
}
