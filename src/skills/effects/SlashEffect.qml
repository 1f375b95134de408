import engine.kit

// A blade's arc, swung away from the attacker; the hits of a volley cross each other.
Effect {
    id: root

    readonly property real side: fromX > 0 ? -1 : 1

    duration: 340

    Art {
        x: -width / 2
        y: root.chest - height / 2
        width: 132
        sprite: root.dyed("slash")
        mirror: root.side < 0
        rotation: root.side * ((root.repeat % 2 ? 20 : -50) + 70 * root.easeOut(root.t))
        scale: 0.7 + 0.4 * root.easeOut(root.t)
        opacity: 1 - root.span(0.55, 1)
    }
    Blast { effect: root; progress: root.span(0.15, 1); size: 56 }
}
