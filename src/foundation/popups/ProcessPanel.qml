pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// Blocks at once, but shows only after a moment, so that a quick answer makes no flicker. Behind it hexagons drift,
// and beside the words a wheel of dots turns, a dot a frame.
Item {
    id: root

    property string text

    objectName: "processing"
    anchors.fill: parent

    SequentialAnimation on opacity {
        running: root.visible

        PropertyAction { value: 0 }
        PauseAnimation { duration: 150 }
        NumberAnimation { to: 1; duration: Theme.changeMs }
    }

    Blocker {}
    Scrim { opacity: 0.6 }
    Item {
        id: pattern

        // In widths of the pattern, as the game slides it.
        property real textureOffsetX
        property real textureOffsetY

        readonly property int cell: 128
        readonly property int columns: Math.ceil(width / cell) + 2

        objectName: "processPattern"
        anchors.fill: parent
        clip: true
        opacity: 0.1

        Item {
            x: -(pattern.textureOffsetX - Math.floor(pattern.textureOffsetX)) * pattern.cell - pattern.cell
            y: (pattern.textureOffsetY - Math.floor(pattern.textureOffsetY)) * pattern.cell - pattern.cell

            Repeater {
                model: pattern.columns * (Math.ceil(pattern.height / pattern.cell) + 2)

                Art {
                    required property int index

                    x: (index % pattern.columns) * pattern.cell
                    y: Math.floor(index / pattern.columns) * pattern.cell
                    width: pattern.cell
                    sprite: "ui/cover-hex"
                }
            }
        }
    }
    Panel {
        anchors.centerIn: parent
        width: content.width + 64
        height: 96

        Row {
            id: content

            anchors.centerIn: parent
            spacing: Theme.margin

            Item {
                objectName: "processSpinner"
                width: 48
                height: 48

                Repeater {
                    model: 8

                    Rectangle {
                        required property int index

                        x: 20 + 18 * Math.sin(index * Math.PI / 4)
                        y: 20 - 18 * Math.cos(index * Math.PI / 4)
                        width: 8
                        height: 8
                        radius: 4
                        color: Theme.textGold
                        opacity: 1 - index / 9
                    }
                }
            }
            Label { height: 48; text: root.text; size: Theme.fontHeading }
        }
    }
}
