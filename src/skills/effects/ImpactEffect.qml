// The star of a blunt blow.
Effect {
    id: root

    duration: 300

    Blast { effect: root; progress: root.t; size: 92; sprite: "effects/impact" }
}
