// An explosion.
Effect {
    id: root

    duration: 460

    Blast { effect: root; progress: root.t; size: 132 }
}
