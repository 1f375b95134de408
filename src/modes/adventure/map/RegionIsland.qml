pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// A region on the map: seven tiles of its ground with its boss on them, and a plate with its name and progress.
Tappable {
    id: root

    required property var row
    readonly property color shade: row.locked ? "#7f7fa6" : "white"
    // Where the previous island is from here; stepping stones lead from it.
    property point trail
    property bool moving: true

    width: 288
    height: 380
    pressedScale: 0.97
    Accessible.name: row.name

    Repeater {
        model: root.trail.x ? 3 : 0

        Art {
            required property int index
            readonly property real along: 0.41 + index * 0.09

            x: root.width / 2 + root.trail.x * along - width / 2
            y: 186 + root.trail.y * (0.15 + index * 0.35)
            z: -1
            width: 28
            height: 35
            sprite: root.row.ground[0]
            tint: root.shade
        }
    }
    Art { x: -36; y: 10; width: 360; visible: root.row.next; sprite: "ui/glow"; tint: root.row.color }

    Item {
        y: 116
        width: 288
        height: 200
        opacity: root.row.locked ? 0.5 : 1

        Repeater {
            model: [[44, 0], [140, 0], [-4, 52], [92, 52], [188, 52], [44, 104], [140, 104]]

            Art {
                required property var modelData

                x: modelData[0] - 1
                y: modelData[1] - 4
                width: 106
                height: 96
                stretch: true
                sprite: "tiles/contour"
            }
        }
        Repeater {
            model: [[48, 0], [144, 0], [0, 52], [96, 52], [192, 52], [48, 104], [144, 104]]

            Art {
                required property var modelData
                required property int index

                x: modelData[0]
                y: modelData[1]
                width: 96
                height: 87
                stretch: true
                sprite: root.row.ground[index % root.row.ground.length]
            }
        }
        Art { x: 36; y: -62; width: 116; visible: !root.row.locked; sprite: root.row.scenery[0] }
        Art { x: 194; y: 12; width: 92; visible: !root.row.locked; sprite: root.row.scenery[1] }
        Art { x: 8; y: 26; width: 76; visible: !root.row.locked; sprite: root.row.scenery[0]; mirror: true }
        Art {
            x: 54
            y: -56
            width: 184
            sprite: root.row.boss
            mirror: true
            tint: root.row.locked ? Theme.ink : "white"
            opacity: root.row.locked ? 0.8 : 1
        }
        Glyph { x: 116; y: 22; width: 56; visible: root.row.locked; name: "padlock"; ramp: "gold" }
    }

    Glyph {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 52
        visible: root.row.next
        name: "crossed-swords"
        ramp: "gold"

        Sway on y { running: root.visible && root.row.next && root.moving; from: 4; to: 18 }
    }

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 290
        width: 252
        height: 76
        trim: root.row.locked ? Theme.line : root.row.next ? Theme.textGold : Theme.brass

        Label {
            x: 12
            y: 6
            width: parent.width - 24
            height: 34
            horizontalAlignment: Text.AlignHCenter
            text: root.row.name
            title: true
            size: Theme.fontHeading - 2
            color: root.row.locked ? Theme.textMuted : Theme.text
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            spacing: 20

            Amount { visible: !root.row.locked; sprite: "ui/star"; text: root.row.stars; size: 18; color: Theme.textGold }
            Row {
                visible: !root.row.locked
                spacing: 5

                Label { height: 27; text: root.row.completion; size: 18; color: Theme.textMuted }
                Label { height: 27; text: "explored"; size: 14; color: Theme.textMuted }
            }
        }
        Badge { x: parent.width - 20; y: -8; visible: root.row.beaten; glyph: "check-mark"; ramp: "green" }
    }
}
