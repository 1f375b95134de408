pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The egg in its nest: it rocks while it waits, and its shell flies apart when it breaks.
Tappable {
    id: root

    property string egg
    property string shell
    property color color: "white"
    property bool cracking: false
    property bool showsNest: true
    // How far the pieces of shell have come: 0 while whole, 0.2 just broken, and 1 gone.
    property real scatter: 0

    width: 400
    height: 400
    pressedScale: 1

    Art { x: -20; y: -30; width: 440; visible: root.showsNest; sprite: "ui/glow-white"; tint: root.color; opacity: 0.7 }
    Art { x: -20; y: 306; width: 440; height: 176; visible: root.showsNest; sprite: "props/plinth" }
    Art { y: 236; width: 400; height: 160; visible: root.showsNest; sprite: "rewards/nest-back" }
    Art {
        id: whole

        x: 56
        y: 72
        width: 288
        visible: root.egg !== ""
        sprite: root.egg
        transformOrigin: Item.Bottom

        SequentialAnimation on rotation {
            running: whole.visible
            loops: Animation.Infinite

            NumberAnimation { to: -5; duration: 90 }
            NumberAnimation { to: 5; duration: 150 }
            NumberAnimation { to: 0; duration: 110 }
            PauseAnimation { duration: 1500 }
        }
        scale: root.cracking ? 1.12 : 1
        Behavior on scale { NumberAnimation { duration: 380 } }
    }
    Repeater {
        model: 6

        Art {
            required property int index
            readonly property real angle: (index * 60 - 90) * Math.PI / 180

            x: 130 + Math.cos(angle) * (20 + 300 * root.scatter)
            y: 150 + Math.sin(angle) * (30 + 300 * root.scatter)
            width: 140
            visible: root.scatter > 0 && root.scatter < 1
            sprite: root.shell
            rotation: index * 60 + 180 + 200 * Math.max(0, root.scatter - 0.2)
            opacity: Math.min(1, 2 * (1 - root.scatter))
        }
    }
    Art { y: 236; width: 400; height: 160; visible: root.showsNest; sprite: "rewards/nest-front" }

    NumberAnimation {
        objectName: "egg_pieces_hatched"
        target: root
        property: "scatter"
        from: 0.01
        to: 0.2
        duration: 450
        easing.type: Easing.OutExpo
    }
    NumberAnimation {
        objectName: "egg_pieces_scatter"
        target: root
        property: "scatter"
        to: 1
        duration: 500
        easing.type: Easing.OutQuad
    }
}
