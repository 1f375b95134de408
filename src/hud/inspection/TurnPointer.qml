import QtQuick
import engine.kit

// The arrow over the fighter on turn, with its tip at the origin.
Item {
    id: root

    // Hidden until its fighter's turn, and drawn ahead all the same, so that the first turn does not draw it.
    readonly property bool drawnAheadHidden: true

    Art {
        x: -width / 2
        width: 40
        // It bounces: quick near the head, slow at the top. Hidden, it follows no clock.
        y: -36 - (visible ? 10 * Math.sin(Ambient.loop(900) * Math.PI) : 0)
        sprite: "ui/turn-pointer"
    }
}
