import QtQuick
import engine.kit

// A round picture lying flat at the target's feet.
Item {
    property alias sprite: ring.sprite
    property alias size: ring.width
    property alias spin: ring.rotation

    y: 12
    transform: Scale { yScale: 0.5 }

    Art {
        id: ring

        x: -width / 2
        y: -height / 2
        width: 128
    }
}
