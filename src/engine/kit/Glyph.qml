// A named icon with the house treatment: ramp fill, ink contour and drop shadow.
Art {
    property string name
    property string ramp: "bone"

    implicitWidth: 32
    sprite: name ? `glyph/${name}:${ramp}` : ""
}
