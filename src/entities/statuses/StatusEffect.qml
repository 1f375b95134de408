pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The lasting effect of a status, in one of the ways of `StatusMotion`; its origin is between its holder's feet.
Item {
    id: root

    property string sprite
    property string motion
    // The holder's height.
    property real stature: 100
    // Keeps the effects of one holder out of step.
    property real phase: 0
    // Hidden, in the pool too, it follows no clock.
    readonly property real time: visible ? Ambient.loop(1800) : 0

    // Clear of the face.
    readonly property var lanes: [-36, 38, -24]
    // Where piece `index` is at the point `t` of its loop.
    readonly property var ways: ({
        Rise: { count: 3, size: 24, at: (t, index) => ({ x: lanes[index] + 4 * wave(t), y: -10 - t * stature * 0.6, opacity: swell(t) }) },
        Fall: { count: 3, size: 18, at: (t, index) => ({ x: lanes[index], y: -(1 - t * t) * stature * 0.6, opacity: swell(t) }) },
        Orbit: { count: 2, size: 24, at: t => ({ x: 46 * wave(t + 0.25), y: 12 * wave(t) - stature * 0.25, opacity: 0.6 + 0.6 * wave(t) }) },
        Ground: { count: 4, size: 26, at: (t, index) => ({ x: (index - 1.5) * 22, y: (index % 3 ? 2 : -6) + 2 * wave(t), opacity: 1 }) },
        Shell: { count: 1, size: Math.round(stature * 1.25), at: t => ({ x: 0, y: -stature * 0.46, opacity: 0.3 + 0.08 * wave(t) }) },
        Overhead: { count: 1, size: 30, at: t => ({ x: -42, y: 3 * wave(t) - stature * 0.8, opacity: 1 }) }
    })
    readonly property var way: ways[motion]

    function wave(t) {
        return Math.sin(t * 2 * Math.PI)
    }

    function swell(t) {
        return Math.min(1, 2 * Math.sin(t * Math.PI))
    }

    Repeater {
        model: root.way.count

        Art {
            required property int index
            readonly property var place: root.way.at((root.time + root.phase + index / root.way.count) % 1, index)

            x: place.x - width / 2
            y: place.y - height / 2
            width: root.way.size
            opacity: place.opacity
            sprite: root.sprite
        }
    }
}
