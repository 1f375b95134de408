pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The column of portraits under the round. Those that have played slide out, and the others move up.
Item {
    id: root

    property int waiting: 0
    // Made ahead of the first round, and out of sight until it begins.
    property bool ahead: false
    // A crowded round brings its portraits closer and makes those that wait smaller, so that none covers another's
    // hit points or mark. Each takes 67 pixels at full size, from its mark above it to the foot of its bar.
    readonly property real step: Math.min(66, (height - 88 - 62) / Math.max(1, waiting - 1))
    readonly property real fit: Math.min(1, step / 67)

    x: Theme.margin
    y: 72
    height: parent.height - 72 - 128

    Rows {
        id: list
        objectName: "turnOrder"

        signal chosen(int index)

        delegate: Tappable {
            id: head

            required property var row
            required property int index
            readonly property bool onTurn: row.place === 0
            readonly property bool dead: row.hp <= 0
            readonly property string ramp: row.side === "Enemy" ? "red" : row.side === "Ally" ? "blue" : "snow"
            // Made out of sight ahead of the first round, which brings them all in at once.
            readonly property bool drawnAheadHidden: true

            objectName: "turnOrder" + index
            x: row.place < 0 ? -90 : 7
            y: row.place <= 0 ? 7 : 88 + (row.place - 1) * root.step
            z: -index
            width: 64
            height: 64
            opacity: row.place < 0 ? 0 : 1
            visible: opacity > 0 && !root.ahead
            transform: Scale {
                origin.x: 32
                xScale: head.row.place > 0 ? root.fit : 1
                yScale: xScale

                Behavior on xScale { NumberAnimation { duration: Theme.changeMs } }
            }
            Accessible.name: row.name
            onTapped: list.chosen(index)

            Behavior on x { NumberAnimation { duration: Theme.changeMs } }
            Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
            Behavior on opacity { NumberAnimation { duration: Theme.changeMs } }

            Badge {
                x: 64
                y: 16
                height: 30
                visible: head.onTurn && head.row.mine
                text: " Your turn"
                ramp: "fox"
            }
            Rectangle {
                objectName: head.objectName + "Frame"
                anchors.centerIn: parent
                width: 78
                height: 78
                scale: head.onTurn ? 1 : 0.76
                radius: 14
                border { width: 3; color: Theme.ink }
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.ramps[head.dead ? "iron" : head.ramp][1] }
                    GradientStop { position: 1; color: Theme.ramps[head.dead ? "iron" : head.ramp][2] }
                }

                Behavior on scale { NumberAnimation { duration: Theme.changeMs; easing.type: Easing.OutBack } }

                Art { x: 6; y: 6; width: 66; sprite: head.row.sprite; grey: head.dead; opacity: head.dead ? 0.5 : 1 }
                Rectangle {
                    anchors { fill: parent; margins: 3 }
                    radius: 11
                    color: "transparent"
                    border { width: 3; color: Theme.ramps[head.dead ? "iron" : head.ramp][head.onTurn ? 0 : 1] }
                }
                Glyph { anchors.centerIn: parent; width: 48; visible: head.dead; name: "cross-mark"; ramp: "red" }
                Bar {
                    objectName: head.objectName + "Hp"
                    x: 4
                    y: 70
                    width: 70
                    height: 12
                    visible: !head.dead
                    value: head.row.hp
                    maximum: head.row.maxHp
                    ramp: head.row.side === "Enemy" ? "red" : "green"
                }
            }
            Badge {
                objectName: head.objectName + "Summoned"
                x: 44
                y: -2
                height: 24
                visible: !head.row.mustKill
                text: "S"
                ramp: "violet"
            }
        }
    }
}
