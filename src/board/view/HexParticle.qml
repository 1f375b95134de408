pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// Three motes that drift up from a tile and fade.
Item {
    id: root

    property string sprite
    property real time: 0
    // The motes drift in steps as slow as the idle clock's, so that a still board is seldom drawn again for them.
    readonly property real shownTime: Math.floor(time * 19) / 19

    Repeater {
        model: 3

        Art {
            required property int index
            readonly property real age: Math.max(0, Math.min(1, root.shownTime * 1.5 - index * 0.25))

            x: -width / 2 + [-20, 18, -2][index] + Math.sin(age * 6 + index) * 5
            y: -26 - age * 48
            width: 22
            sprite: root.sprite
            opacity: Math.sin(age * Math.PI)
            scale: 0.6 + age * 0.5
        }
    }
    NumberAnimation { objectName: "play"; target: root; property: "time"; from: 0; to: 1; duration: 1900 }
}
