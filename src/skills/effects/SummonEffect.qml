// A circle of runes that turns under whatever appears.
Effect {
    id: root

    duration: 950

    GroundRing {
        sprite: root.dyed("summon-circle")
        size: 140
        spin: 140 * root.t
        scale: root.easeOut(root.span(0, 0.3))
        opacity: 1 - root.span(0.65, 1)
    }
    Motes { effect: root }
}
