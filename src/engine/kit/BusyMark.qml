import QtQuick

// An hourglass that keeps turning over while something is awaited.
Glyph {
    id: root

    width: 48
    name: "hourglass"
    ramp: "gold"

    RotationAnimation on rotation {
        running: root.visible
        loops: Animation.Infinite
        from: 0
        to: 360
        duration: 1400
        easing.type: Easing.InOutCubic
    }
}
