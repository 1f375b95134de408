import QtQuick
import engine.kit

// A fighter, hero or pet that breathes, walks and acts. It is square, with its feet at `feet`. `play` takes "attack",
// "hit", "cheer", "talk", "appear", "fadein", "teleport" or "vanish".
Item {
    id: root

    property alias sprite: picture.sprite
    property alias grey: picture.grey
    property bool facingRight: true
    property bool walking: false
    property bool flies: false
    // How it attacks: "Sword", "Staff", "Bow" or "TwoHanded".
    property string stance: "Sword"

    readonly property point feet: Qt.point(width / 2, height * 236 / 256)
    // The motions are written for a figure of the board's size.
    readonly property real unit: width / 136
    readonly property real forward: facingRight ? 1 : -1
    // Figures that stand together must not breathe together.
    readonly property real phase: Math.random()
    property real stride
    // A breath moves a few pixels, so it goes by the ticks of the idle clock; a hidden figure does not breathe.
    readonly property real sway: visible ? Math.sin(Ambient.loop(1600, phase) * 2 * Math.PI) : 0
    readonly property real hop: flies ? 0 : Math.sin(stride * Math.PI)

    function play(motion) {
        pose.play(motion)
    }

    implicitWidth: 256
    height: width

    FigurePose {
        id: pose

        stance: root.stance
    }
    Art {
        id: picture

        x: root.forward * pose.shift * root.unit
        y: -(pose.lift + 12 * root.hop + (root.flies ? 8 + 3 * root.sway : 0)) * root.unit
        width: root.width
        mirror: !root.facingRight
        opacity: pose.presence
        tint: pose.flushed ? "#ff8f85" : "white"
        transform: [
            Scale {
                origin { x: root.feet.x; y: root.feet.y }
                xScale: pose.growth / Math.sqrt(pose.stretch)
                yScale: pose.growth * pose.stretch * (root.flies ? 1 : 1.015 + 0.015 * root.sway)
            },
            Rotation {
                origin { x: root.feet.x; y: root.feet.y }
                angle: root.forward * (pose.lean + (root.walking ? 4 : 0))
            }
        ]
    }
    NumberAnimation on stride {
        from: 0
        to: 1
        duration: 220
        loops: Animation.Infinite
        alwaysRunToEnd: true
        running: root.visible && root.walking
    }
}
