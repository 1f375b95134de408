import QtQuick

// The frame of every skill effect. Its origin is at the target, and its children draw themselves from `t`, which runs
// from 0 to 1 in `duration` milliseconds.
Item {
    id: root

    property string ramp: "flame"
    // Where the effect comes from, in pixels, of which a world unit has this many.
    property real unitPixels: 1
    property real fromX: 0
    property real fromY: 0
    // The n-th hit of a volley waits its turn.
    property int repeat: 0
    property int repeatMs: 140
    property int duration: 400
    property real t: 0
    // The height of a figure's chest.
    readonly property real chest: -26

    function dyed(name: string): string {
        return `effects/${name}:flame=${ramp}`
    }

    // How far `t` has come between two moments, from 0 to 1.
    function span(start: real, end: real): real {
        return Math.max(0, Math.min(1, (t - start) / (end - start)))
    }

    function easeOut(x: real): real {
        return 1 - (1 - x) ** 3
    }

    opacity: t > 0 ? 1 : 0

    SequentialAnimation {
        objectName: "play"

        // Back to the start before the wait, since a view is used again.
        PropertyAction { target: root; property: "t"; value: 0 }
        PauseAnimation { duration: root.repeat * root.repeatMs }
        NumberAnimation { target: root; property: "t"; from: 0; to: 1; duration: root.duration }
    }
}
