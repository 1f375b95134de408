// Smoke that winds up around the target.
Effect {
    id: root

    duration: 700

    Motes { effect: root; sprite: root.dyed("smoke"); size: 60; turns: 0.9 }
    Motes { effect: root; size: 24; turns: -1.2 }
}
