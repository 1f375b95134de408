// A missile that falls from the sky. It closes on its target as a critically damped spring does, within a speed limit,
// and bursts once it is near enough.
Projectile {
    id: root

    readonly property real smoothTime: 0.1
    // World units a second.
    readonly property real maxSpeed: 40
    readonly property real goalDistance: 0.3
    readonly property int framesPerSecond: 60
    readonly property var flight: approach(Math.hypot(fromX, fromY) / unitPixels)

    // The share of the way still to go at each frame of the flight, until it is within `goalDistance`.
    function approach(distance: real): var {
        const left = [1]
        const dt = 1 / framesPerSecond
        const omega = 2 / smoothTime
        const x = omega * dt
        const decay = 1 / (1 + x + 0.48 * x * x + 0.235 * x * x * x)
        let offset = distance
        let velocity = 0
        while (offset > goalDistance && left.length < 10 * framesPerSecond) {
            const change = Math.min(offset, maxSpeed * smoothTime)
            const temp = (velocity + omega * change) * dt
            velocity = (velocity - omega * temp) * decay
            offset = Math.max(0, offset - change + (change + temp) * decay)
            left.push(distance > 0 ? offset / distance : 0)
        }
        return left
    }

    sprite: dyed("missile")
    duration: flight.length * 1000 / framesPerSecond + 470
    flightShare: flight.length * 1000 / framesPerSecond / duration
    flown: t >= flightShare ? 1 : 1 - flight[Math.min(flight.length - 1, Math.floor(t * duration * framesPerSecond / 1000))]
    repeatMs: 500
    length: 160
    blastSize: 140
}
