pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The smoke that a fighter of the height `size` leaves behind.
Item {
    id: root

    property real size: 100
    // It has died.
    property bool fatal: false
    property real age: 0

    Repeater {
        model: 7

        Art {
            required property int index
            readonly property real angle: index * 2 * Math.PI / 7
            readonly property real reach: root.size * (0.1 + 0.3 * root.age)

            x: Math.cos(angle) * reach - width / 2
            y: Math.sin(angle) * reach * 0.7 - root.size * (0.25 + 0.2 * root.age) - height / 2
            width: Math.round(root.size * 0.45)
            visible: root.age > 0
            scale: 1.1 - 0.6 * root.age
            opacity: 1 - Math.pow(root.age, 4)
            sprite: "effects/smoke:flame=" + (root.fatal ? "snow" : "violet")
        }
    }
    SequentialAnimation {
        objectName: "play"

        // Back to the start, since a view is used again.
        PropertyAction { target: root; property: "age"; value: 0 }
        NumberAnimation { target: root; property: "age"; from: 0; to: 1; duration: 520; easing.type: Easing.OutQuad }
    }
}
