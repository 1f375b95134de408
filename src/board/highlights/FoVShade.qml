import QtQuick
import engine.kit

// The shade laid over the board while a skill is aimed. Its size is a base one, scaled across and down; the tiles that
// the skill reaches are drawn before it. Its origin is the middle of the board.
Item {
    id: root

    property real scaleAcross: 1.64
    property real scaleDown: 1.64

    // Its edge fades out, so that it darkens the board's surroundings without drawing a frame around them.
    Art {
        id: shade

        x: -width / 2
        y: -height / 2
        width: 560 * root.scaleAcross * 1.3
        height: 330 * root.scaleDown * 1.45
        sprite: "effects/fov-shade"
        stretch: true
        opacity: 0
    }
    NumberAnimation { objectName: "fov_enable"; target: shade; property: "opacity"; from: 0; to: 1; duration: 150 }
    NumberAnimation { objectName: "fov_disable"; target: shade; property: "opacity"; to: 0; duration: 300 }
}
