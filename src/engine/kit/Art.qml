import engine.quick

// A sprite, rasterised at its size on screen, so animate `scale` and never the size. It is square unless given a
// height, and takes `tint`, `grey`, `mirror`, and `stretch` or `cover` (for backdrops).
SpriteItem {
    implicitWidth: 64
    height: width
}
