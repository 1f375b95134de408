pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// Twinkles that fly out from this point and fade, once for each `burst()`.
Item {
    id: root

    property color color: Theme.textGold
    property real reach: 240
    property real progress: 1

    function burst() { flight.restart(); }

    visible: progress < 1

    Repeater {
        model: 18

        Art {
            required property int index
            readonly property real angle: index * 2.4
            readonly property real distance: root.reach * (0.55 + index % 4 * 0.15) * root.progress

            x: Math.cos(angle) * distance - width / 2
            y: Math.sin(angle) * distance - height / 2 + 40 * root.progress ** 4
            width: 20 + index % 3 * 10
            sprite: "ui/twinkle"
            tint: index % 3 === 0 ? "white" : root.color
            opacity: Math.min(1, 4 * (1 - root.progress))
            rotation: 120 * root.progress
        }
    }
    NumberAnimation {
        id: flight

        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 900
        easing.type: Easing.OutCubic
    }
}
