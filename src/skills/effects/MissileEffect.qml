// A bolt of magic.
Projectile {
    sprite: dyed("missile")
    arc: [0, 26, -26][repeat % 3]
}
