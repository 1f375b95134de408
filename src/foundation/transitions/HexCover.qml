pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// Hexagons that grow from the sides to the middle until they hide the screen.
Item {
    id: root

    property real progress: 1
    readonly property int cell: 192
    readonly property int columns: Math.ceil(width / cell) + 1

    objectName: "hexCover"
    anchors.fill: parent

    Blocker {}
    Repeater {
        model: root.columns * (Math.ceil(root.height / (root.cell * 0.75)) + 1)

        Art {
            required property int index
            readonly property int line: Math.floor(index / root.columns)
            readonly property real fromEdge: 1 - Math.min(1, Math.abs((x + root.cell / 2) / root.width * 2 - 1))

            x: (index % root.columns - (line % 2) / 2) * root.cell - 2
            y: (line * 0.75 - 0.25) * root.cell - 2
            width: root.cell + 4
            sprite: "ui/cover-hex"
            scale: Math.max(0, Math.min(1, root.progress * 2 - fromEdge))
        }
    }
    NumberAnimation { objectName: "transition_split_in"; target: root; property: "progress"; from: 0; to: 1; duration: 450 }
    NumberAnimation { objectName: "transition_split_out"; target: root; property: "progress"; from: 1; to: 0; duration: 450 }
}
