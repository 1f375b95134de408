// A missile that falls from the sky.
Projectile {
    sprite: dyed("missile")
    duration: 720
    repeatMs: 500
    length: 160
    blastSize: 140
}
