import QtQuick
import entities.figure

// A pet beside its owner; its origin is between its feet.
Item {
    property alias sprite: figure.sprite
    property alias facingRight: figure.facingRight

    function play(motion) {
        figure.play(motion)
    }

    Figure { id: figure; x: -feet.x; y: -feet.y; width: 68; flies: true }
}
