pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// One stage in a region's list: its stars, its enemies and the button that starts it, or a lock.
Panel {
    id: root

    required property var row
    required property int index
    readonly property bool fresh: row.unlocked && row.stars === 0

    signal launch
    signal inspect(int enemy, string widget)

    height: row.unlocked ? 88 : 56
    solid: false
    trim: fresh ? Theme.textGold : Theme.line
    topColor: !row.unlocked ? Theme.panelBottom : row.boss ? Theme.ramps.wine[2] : Theme.panelTop

    Label {
        x: Theme.margin
        y: 12
        height: 32
        text: root.row.title
        title: true
        size: Theme.fontHeading - 2
        color: root.row.unlocked ? Theme.text : Theme.textMuted
    }
    Glyph {
        anchors { right: parent.right; rightMargin: 70; verticalCenter: parent.verticalCenter }
        visible: !root.row.unlocked
        name: "padlock"
        ramp: "iron"
    }

    Item {
        anchors.fill: parent
        visible: root.row.unlocked

        Row {
            x: 110
            y: 12
            spacing: -2

            Repeater {
                model: 3

                Art {
                    required property int index

                    width: 30
                    sprite: index < root.row.stars ? "ui/star" : "ui/star:gold=night"
                }
            }
        }
        Label { x: Theme.margin; y: 48; width: 190; height: 24; text: root.row.name; size: 17; color: Theme.textMuted }
        Row {
            x: 212
            y: 12
            spacing: Math.min(2, (battle.x - x - 6) / root.row.enemies.length - 64)

            Repeater {
                model: root.row.enemies

                ItemFrame {
                    required property var modelData
                    required property int index

                    objectName: `stage${root.index + 1}Enemy${index}`
                    width: 64
                    sprite: modelData.face
                    rarity: modelData.rarity
                    holdable: true
                    onHeld: root.inspect(index, objectName)
                }
            }
        }
        GameButton {
            id: battle
            objectName: "battle" + (root.index + 1)

            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            width: 164
            ramp: root.fresh ? "gold" : "blue"
            text: "Battle"
            cost: root.row.cost
            costSprite: "currency/energy"
            onTapped: root.launch()
        }
    }
}
