pragma Singleton
import QtQuick

// The slow clock of all that idles on screen: breathing, bobbing, drifting motes and lasting effects. They move on
// its ticks, all in the same frames, so that a still screen is drawn again a few times a second and not sixty.
QtObject {
    id: ambient

    readonly property int ticksPerSecond: 10
    property int tick: 0

    // How far into a loop of `ms` milliseconds the clock is, from 0 to 1, `phase` loops on.
    function loop(ms, phase) {
        const steps = Math.max(1, Math.round(ms * ticksPerSecond / 1000))
        return ((tick + Math.floor((phase || 0) * steps)) % steps) / steps
    }

    readonly property Timer clock: Timer {
        interval: 1000 / ambient.ticksPerSecond
        repeat: true
        running: true
        onTriggered: ++ambient.tick
    }
}
