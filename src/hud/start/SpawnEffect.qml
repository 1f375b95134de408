import QtQuick
import engine.kit

// A circle on the ground and a column of light, where a fighter enters the match.
Item {
    id: root

    property string ramp: "gold"
    property real progress: 0

    opacity: Math.min(1, 2.5 * (1 - progress))

    Art {
        x: -64
        y: -32
        width: 128
        height: 64
        stretch: true
        scale: 0.4 + 0.8 * root.progress
        sprite: "effects/summon-circle:flame=" + root.ramp
    }
    Rectangle {
        x: -width / 2
        y: -height
        width: 76 * (1 - root.progress)
        height: 90 + 130 * root.progress
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.ramps[root.ramp][0], 0) }
            GradientStop { position: 1; color: Qt.alpha(Theme.ramps[root.ramp][0], 0.85) }
        }
    }
    NumberAnimation { objectName: "play"; target: root; property: "progress"; from: 0; to: 1; duration: 650; easing.type: Easing.OutCubic }
}
