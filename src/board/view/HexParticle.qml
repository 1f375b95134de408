pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// Three motes that drift up from a tile and fade.
Item {
    id: root

    property string sprite
    // The motes drift on the ticks of the idle clock, so that a still board is drawn again only on those. Between
    // their flights, in the pool too, they are spent and follow no clock.
    property int startTick: 0
    readonly property int lifeTicks: Math.round(1.9 * Ambient.ticksPerSecond)
    readonly property real shownTime: flight.running ? Math.min(1, (Ambient.tick - startTick) / lifeTicks) : 1

    function takeOff() {
        startTick = Ambient.tick
    }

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
    SequentialAnimation {
        id: flight
        objectName: "play"

        // The clock is read when the flight starts: a bound value would follow every tick, in the pool too.
        ScriptAction { script: root.takeOff() }
        PauseAnimation { duration: 1900 }
    }
}
