pragma Singleton
import QtQuick
import engine.quick

// The slow clock of all that idles on screen: breathing, bobbing, drifting motes and lasting effects. They move on
// its ticks, all in the same frames, so that a still screen is drawn again a few times a second and not sixty.
QtObject {
    readonly property int ticksPerSecond: AmbientClock.ticksPerSecond
    // Counted on by the display, from its frames, so that everything idle moves in the same frames.
    readonly property int tick: AmbientClock.tick

    // How far into a loop of `ms` milliseconds the clock is, from 0 to 1, `phase` loops on.
    function loop(ms, phase) {
        const steps = Math.max(1, Math.round(ms * ticksPerSecond / 1000))
        return ((tick + Math.floor((phase || 0) * steps)) % steps) / steps
    }
}
