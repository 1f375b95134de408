pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// A handful of small pictures that spring up around somebody's feet.
Item {
    id: root

    property string sprite
    property real age: 0

    Repeater {
        model: 5

        Art {
            required property int index

            x: (index - 2) * (12 + 8 * root.age) - width / 2
            y: -root.age * (index % 2 ? 90 : 60) - height / 2
            width: index % 2 ? 44 : 32
            opacity: 1 - Math.pow(root.age, 4)
            sprite: root.sprite
        }
    }
    NumberAnimation { objectName: "play"; target: root; property: "age"; from: 0; to: 1; duration: 700; easing.type: Easing.OutQuad }
}
