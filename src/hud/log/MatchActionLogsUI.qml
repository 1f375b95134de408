pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The log of the match, with the newest line at the bottom.
Dialog {
    id: root

    readonly property var looks: ({
        Turn: { sprite: "glyph/sands-of-time:gold", color: Theme.textGold },
        Skill: { sprite: "glyph/magic-swirl:blue", color: Theme.text },
        Damage: { sprite: "glyph/broken-heart:red", color: Theme.textBad },
        Heal: { sprite: "glyph/heart-plus:green", color: Theme.textGood }
    })

    title: "Battle log"
    panelWidth: 700
    panelHeight: Math.min(height - 48, 720)

    Well { anchors.fill: parent }
    ScrollList {
        id: lines
        objectName: "logLines"
        anchors { fill: parent; margins: 12 }
        spacing: 0

        delegate: Item {
            id: line

            required property var row

            width: lines.width
            height: 34

            Art { id: icon; x: line.row.kind === "Turn" ? 0 : 28; y: 3; width: 28; sprite: root.looks[line.row.kind].sprite }
            Label {
                x: icon.x + 36
                width: parent.width - x - 12
                height: parent.height
                text: line.row.text
                color: root.looks[line.row.kind].color
            }
        }
    }
}
