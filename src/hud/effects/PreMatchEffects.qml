pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// Sparks that drift up the screen.
Item {
    id: root

    anchors.fill: parent

    Repeater {
        model: 14

        Art {
            id: spark

            required property int index
            property real age
            // Steps of the golden ratio scatter the sparks evenly.
            readonly property real life: (age + index * 0.618) % 1

            x: root.width * (index + 0.5) / 14 + 24 * Math.sin(life * 7 + index)
            y: root.height * (0.95 - 0.8 * life)
            width: 14 + index % 3 * 6
            opacity: 0.8 * Math.sin(life * Math.PI)
            sprite: "effects/spark:flame=gold"

            NumberAnimation on age { from: 0; to: 1; duration: 5000 + spark.index % 4 * 900; loops: Animation.Infinite; running: root.visible }
        }
    }
    NumberAnimation { objectName: "fade"; target: root; property: "opacity"; to: 0; duration: 900 }
}
