// A ring that spreads from the feet, and rising sparks.
Effect {
    id: root

    duration: 760

    GroundRing {
        sprite: root.dyed("aura")
        size: 150
        scale: 0.3 + 0.9 * root.easeOut(root.t)
        opacity: 1 - root.span(0.5, 1)
    }
    Motes { effect: root }
}
