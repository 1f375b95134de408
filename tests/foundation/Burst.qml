import QtQuick
import engine.quick

// A half-clear burst in front of a tinted sprite, for the test of copying the sprite's colour.
Item {
    SpriteItem {
        objectName: "halo"
        width: 64
        height: 64
        tint: "#c966ff"
    }
    Item {
        property color color: "#80ffffff"

        objectName: "burst"
    }
}
