// An arrow on a shallow arc.
Projectile {
    sprite: dyed("arrow")
    duration: 420
    length: 96
    arc: Math.abs(fromX) * 0.08
    blastSize: 64
}
