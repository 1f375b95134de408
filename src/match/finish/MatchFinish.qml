pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// Takes every touch once the match is decided. A victory rains confetti, and a defeat darkens the field.
Item {
    id: root

    property bool victory: false
    property real progress

    anchors.fill: parent

    NumberAnimation on progress { running: root.visible; from: 0; to: 1; duration: 3600 }

    Blocker {}
    Rectangle { anchors.fill: parent; visible: !root.victory; color: "#2a0a18"; opacity: Math.min(0.4, root.progress * 2) }
    Repeater {
        model: root.victory && root.progress < 1 ? 56 : 0

        Rectangle {
            required property int index
            // Scattered by the golden ratio, so that no two pieces fall alike.
            readonly property real across: index * 0.618 % 1
            readonly property real delay: index * 0.377 % 1 * 0.4
            readonly property real fall: (root.progress - delay) / 0.6

            x: across * root.width + 26 * Math.sin(fall * 9 + index)
            y: -24 + fall * (root.height + 48)
            width: 10 + index % 3 * 3
            height: 18
            radius: 2
            rotation: index * 47 + fall * 640
            color: Theme.ramps[["gold", "red", "blue", "green", "rose", "snow"][index % 6]][index % 4 ? 1 : 0]
        }
    }
}
