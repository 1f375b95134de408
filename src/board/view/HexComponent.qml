pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The ground of one tile with what lights or shades it. The origin is the centre of its face.
Item {
    id: root

    // The board's tilt, seen from straight ahead: the cosine of its angle.
    property real foreshortening: 1
    transform: Scale { yScale: root.foreshortening }

    property string sprite
    property color groundTint: "white"
    // "move", "range", "tile", "enemy", "friend", or empty for none.
    property string highlight
    property int moveCost: 0
    // Multiplies the highlight's drawing, which is white where it takes the colour whole.
    property color tint: "white"
    // There is more to see here than ground, which a highlight must not hide.
    property bool isSpecial: false
    property bool isDoomed: false
    // Motes rise from a tile in a skill's reach, in the colour of its highlight; they keep their own alpha.
    property bool hasEffect: false
    property color effectTint: "white"

    readonly property var highlightSprites: ({
        move: "tiles/highlight-move", range: "tiles/highlight-range", tile: "tiles/highlight-area",
        enemy: "tiles/highlight-target", friend: "tiles/highlight-move"
    })
    readonly property var rimSprites: ({
        move: "tiles/highlight-move-rim", range: "tiles/highlight-range-rim", tile: "tiles/highlight-range-rim"
    })
    readonly property string rimSprite: isSpecial ? rimSprites[highlight] ?? "" : ""

    component Face: Art { x: -48; y: -48; width: 96; height: 120 }

    onSpriteChanged: if (visible) change.restart()
    onHighlightChanged: if (highlight) light.restart()

    Face { id: ground; sprite: root.sprite; tint: root.groundTint }
    Face {
        visible: root.isDoomed
        sprite: "tiles/highlight-danger"
        SequentialAnimation on opacity {
            running: root.visible && root.isDoomed
            loops: 3
            NumberAnimation { to: 0.3; duration: 350; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 350; easing.type: Easing.InOutSine }
        }
    }
    Item {
        id: mark

        visible: root.highlight !== ""

        Face {
            sprite: root.highlightSprites[root.highlight] ?? ""
            tint: root.tint
            opacity: root.rimSprite ? 0.25 : root.highlight === "range" ? 0.8 : 1
        }
        Face { visible: root.rimSprite !== ""; sprite: root.rimSprite; tint: root.tint }
        MoveCostBadge { cost: root.moveCost; drop: root.isSpecial ? 25 : 0 }
        Repeater {
            model: root.hasEffect ? 2 : 0

            Art {
                required property int index
                // On the idle clock, like every mote of the board.
                readonly property real age: Ambient.loop(1700, index * 0.5)

                x: -width / 2 + [-30, 28][index] + Math.sin(age * 5 + index) * 4
                y: -4 - age * 48
                sprite: "effects/spark"
                tint: Qt.lighter(Qt.rgba(root.effectTint.r, root.effectTint.g, root.effectTint.b, 1), 1.8)
                width: 24
                opacity: Math.sin(age * Math.PI)
            }
        }
    }
    PopIn { id: light; target: mark; from: 0.7; duration: 160 }
    NumberAnimation { id: change; target: ground; property: "y"; from: -62; to: -48; duration: 380; easing.type: Easing.OutBounce }
}
