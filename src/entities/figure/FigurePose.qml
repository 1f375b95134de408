import QtQuick

// The short motions of a Figure, as lists of poses that it passes through on its way back to rest.
QtObject {
    id: root

    property string stance

    // A key is a pose, with the milliseconds it takes to reach. What it leaves out is at rest.
    readonly property var rest: ({ shift: 0, lift: 0, lean: 0, stretch: 1, growth: 1, presence: 1, flushed: false })
    readonly property var attacks: ({
        Sword: [{ ms: 120, shift: -10, lean: -10 }, { ms: 90, shift: 30, lean: 16 }, { ms: 70, shift: 26, lean: 12 }, { ms: 200 }],
        TwoHanded: [{ ms: 150, shift: -8, lift: 18, lean: -18 }, { ms: 80, shift: 28, lean: 22, stretch: 0.88 }, { ms: 110, shift: 28, lean: 18 }, { ms: 220 }],
        Bow: [{ ms: 120, shift: -6, lean: -8 }, { ms: 60, shift: 6, lean: 3 }, { ms: 90, shift: -12, lean: -6 }, { ms: 200 }],
        Staff: [{ ms: 120, lift: 8, lean: -12 }, { ms: 90, shift: 14, lean: 12 }, { ms: 90, shift: 12, lean: 10 }, { ms: 200 }]
    })
    readonly property var motions: ({
        attack: attacks[stance],
        hit: [{ ms: 1, shift: -6, lean: -9, stretch: 0.92, flushed: true }, { ms: 60, shift: -6, lean: -9, stretch: 0.92, flushed: true },
              { ms: 50, shift: 6, flushed: true }, { ms: 50, shift: -6 }, { ms: 50, shift: 3 }, { ms: 60 }],
        cheer: [{ ms: 110, stretch: 0.85 }, { ms: 170, lift: 30, stretch: 1.08, lean: -7 }, { ms: 150, stretch: 0.88 },
                { ms: 170, lift: 24, stretch: 1.08, lean: 7 }, { ms: 150, stretch: 0.9 }, { ms: 120 }],
        talk: [{ ms: 110, stretch: 1.06, lean: -3 }, { ms: 110, stretch: 0.96, lean: 3 }, { ms: 110, stretch: 1.05 }, { ms: 130 }],
        appear: [{ ms: 0, growth: 0.2, presence: 0 }, { ms: 190, lift: 22, stretch: 1.2 }, { ms: 130, stretch: 0.85 }, { ms: 130 }],
        // From nothing to whole at an even pace over 34 frames.
        fadein: [{ ms: 0, presence: 0 }, { ms: 567, linear: true }],
        teleport: [{ ms: 0, lift: 40, stretch: 1.6, presence: 0 }, { ms: 150, stretch: 0.85 }, { ms: 130 }],
        vanish: [{ ms: 120, stretch: 0.85 }, { ms: 280, lift: 30, stretch: 1.5, growth: 0.4, presence: 0 }]
    })

    property var keys: []
    property real time: 0
    readonly property var now: poseAt(keys, time)

    readonly property real shift: now.shift
    readonly property real lift: now.lift
    readonly property real lean: now.lean
    readonly property real stretch: now.stretch
    readonly property real growth: now.growth
    readonly property real presence: now.presence
    readonly property bool flushed: now.flushed

    readonly property NumberAnimation clock: NumberAnimation { target: root; property: "time"; from: 0 }

    function play(motion) {
        // Words never interrupt deeds.
        if (motion === "talk" && clock.running)
            return
        clock.stop()
        time = 0
        keys = motions[motion].map(key => Object.assign({}, rest, key))
        clock.to = clock.duration = keys.reduce((sum, key) => sum + key.ms, 0)
        clock.start()
    }

    function poseAt(keys, time) {
        let from = rest
        for (const key of keys) {
            if (time < key.ms) {
                const share = key.linear ? time / key.ms : Math.sin(time / key.ms * Math.PI / 2)
                const pose = { flushed: key.flushed }
                for (const name of ["shift", "lift", "lean", "stretch", "growth", "presence"])
                    pose[name] = from[name] + (key[name] - from[name]) * share
                return pose
            }
            time -= key.ms
            from = key
        }
        return from
    }
}
