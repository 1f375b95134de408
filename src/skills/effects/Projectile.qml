import QtQuick
import engine.kit

// Something that flies to the target, point first, and bursts there.
Effect {
    id: root

    required property string sprite
    property real length: 128
    // The share of the time that it spends in the air, and the height of its arc.
    property real flightShare: 0.35
    property real arc: 0
    property real blastSize: 110
    // How much of the way it has come, from 0 to 1.
    property real flown: span(0, flightShare)

    duration: 560

    Item {
        x: root.fromX * (1 - root.flown)
        y: root.chest + root.fromY * (1 - root.flown) - root.arc * 4 * root.flown * (1 - root.flown)
        visible: root.flown < 1
        rotation: Math.atan2(-root.fromY - root.arc * 4 * (1 - 2 * root.flown), -root.fromX) * 180 / Math.PI

        Art {
            x: -width * 0.8
            y: -height / 2
            width: root.length
            height: width / 2
            sprite: root.sprite
        }
    }
    Blast { effect: root; progress: root.span(root.flightShare, 1); size: root.blastSize }
}
