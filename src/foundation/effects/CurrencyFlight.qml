pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// Icons that burst out around `start`, one a frame, and then stream to `goal`.
Item {
    id: root

    property point start
    property point goal
    property string sprite
    property int count: 0
    property real time: 0
    readonly property int burstMs: 400 + count * 16
    readonly property int flightMs: 520

    signal arrived

    anchors.fill: parent

    Repeater {
        model: root.count

        Art {
            required property int index
            // The golden angle spreads any number of icons evenly.
            readonly property real reach: Math.sqrt((index + 0.5) / root.count) * grown
            readonly property real grown: Math.max(0, Math.min(1, (root.time - 200 - index * 16) / 140))
            readonly property real flown: Math.pow(Math.max(0, Math.min(1, (root.time - root.burstMs - index * 24) / root.flightMs)), 2)
            readonly property bool there: flown === 1

            x: (root.start.x + Math.cos(index * 2.4) * reach * root.width / 10) * (1 - flown) + root.goal.x * flown - width / 2
            y: (root.start.y + Math.sin(index * 2.4) * reach * root.height / 10) * (1 - flown) + root.goal.y * flown - height / 2
            width: 44
            scale: grown * (1 - flown * 0.3)
            visible: !there
            sprite: root.sprite
            onThereChanged: root.arrived()
        }
    }
    NumberAnimation {
        objectName: "play"
        target: root
        property: "time"
        to: duration
        duration: root.burstMs + root.count * 24 + root.flightMs + 50
    }
}
