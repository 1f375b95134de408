import QtQuick
import engine.kit

// A missile in the sky, point first along its heading, in degrees with y up.
Item {
    id: root

    property string ramp: "flame"
    property real heading: -90

    Item {
        rotation: -root.heading

        Art {
            x: -width * 0.8
            y: -height / 2
            width: 160
            height: width / 2
            sprite: `effects/missile:flame=${root.ramp}`
        }
    }
}
