import engine.kit

// Lightning from above.
Effect {
    id: root

    duration: 440

    Art {
        x: -width / 2
        y: root.chest + 16 - height
        width: 168
        sprite: root.dyed("bolt")
        mirror: Math.floor(root.t * 10) % 2 === 1
        opacity: 1 - root.span(0.35, 0.6)
    }
    Blast { effect: root; progress: root.span(0.05, 1); size: 100 }
}
